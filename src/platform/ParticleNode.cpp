// Birth, motion, fades and drawing of the particles of one emitter node.
#include "platform/ParticleNode.hpp"

#include "platform/Canvas.hpp"
#include "platform/Device.hpp"
#include "platform/Rng.hpp"
#include "platform/Texture.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Angles are kept in degrees throughout the type data and the particles; this factor converts them
// just before a sine or cosine and back after an atan2.
constexpr double deg = M_PI / 180.0;
constexpr double gravity = 980; // units per s per s at weight 1

// How much of dt ms falls before the switch at `after` ms of age (the rest falls after it). With no
// second rate the first applies for the whole life. Splitting the step at the switch keeps the
// result independent of the frame timing.
struct Phases {
    double first, second; // changes under each rate
};
// With 2 per s in, -1 per s out, a switch at 100 ms, an age of 90 and a step of 20, 10 ms fall on
// each side and the result is {0.02, -0.01}. Once the age has passed the switch the difference is
// negative and clamps to 0, so the whole step goes to the second rate. The clamp needs dt to be at
// least 0, which update() ensures by returning early.
Phases two_phase(double rate_in, double rate_out, double after, double age_before, double dt) {
    if (rate_out == 0) return {rate_in * dt / 1000, 0};
    double before = std::clamp(after - age_before, 0.0, dt);
    return {rate_in * before / 1000, rate_out * (dt - before) / 1000};
}

} // namespace

void ParticleNode::spawn(const std::shared_ptr<const ParticleTypeData>& data, int n, double direction,
                         double s, Rng& rng) {
    // The test on n also protects the conversions to std::size_t below, where a negative count
    // would become huge.
    if (n <= 0 || !alive()) return;
    const ParticleType& t = data->type;
    Bucket* bucket = nullptr;
    for (auto& b : buckets_) {
        // Buckets are matched by the identity of the type data, not by name. A type registered
        // again is a new object and gets its own bucket, so older particles keep moving and
        // drawing by the data they were born with.
        if (b.data == data) bucket = &b;
    }
    if (!bucket) {
        buckets_.push_back({data, {}});
        bucket = &buckets_.back();
    }
    bucket->particles.reserve(bucket->particles.size() + std::size_t(n));
    double radius = t.emission_radius * s;
    for (int i = 0; i < n; ++i) {
        Particle p;
        p.x = x();
        p.y = y();
        if (t.emission != Emission::point && radius > 0) {
            double a = rng.unit() * 360 * deg;
            // For a disc the distance is drawn evenly, not the area, so births are denser towards
            // the centre: about half of them land within half the radius.
            double d = t.emission == Emission::ring ? radius : rng.unit() * radius;
            p.x += std::cos(a) * d;
            p.y += std::sin(a) * d;
        }
        // The spread is centred on the direction: with direction 0 and spread 90 the launch lies
        // between -45 and 45 degrees. As y grows downwards, 0 degrees gives (0, -1), straight up,
        // and 90 degrees gives (1, 0), to the right.
        double dir = (direction + (rng.unit() - 0.5) * t.spread) * deg;
        p.ux = std::sin(dir);
        p.uy = -std::cos(dir);
        p.speed = (t.speed + rng.unit() * t.speed_rand) * s;
        p.alpha = std::min(1.0, t.alpha + rng.unit() * t.alpha_rand);
        p.scale = t.scale + rng.unit() * t.scale_rand;
        p.size = s;
        p.rotation = t.rotation + double(rng.between(0, std::int64_t(std::floor(t.rotation_rand))));
        // Replaces the rotation drawn above with the launch angle, the inverse of the sine and
        // cosine used for ux and uy.
        if (t.faces_motion) p.rotation = std::atan2(p.ux, -p.uy) / deg;
        bucket->particles.push_back(p);
    }
    count_ += std::size_t(n);
}

void ParticleNode::update(double dt, const Affine& to_content) {
    if (dt <= 0) return;
    double sec = dt / 1000;
    std::size_t total = 0;
    for (auto& b : buckets_) {
        const ParticleType& t = b.data->type;
        // A relative change of -0.5 over 20 ms gives a factor of 0.99. The floor at 0 stops a
        // strong brake in a long step from turning the particle round.
        double speed_factor = std::max(0.0, 1 + t.speed_change * sec);
        double fall_gain = t.weight * gravity * sec;
        auto& ps = b.particles;
        // Survivors are compacted in place in their old order. kept never exceeds i, so a write
        // cannot hit a particle not yet read; each continue below drops the current particle by
        // not copying it back.
        std::size_t kept = 0;
        for (std::size_t i = 0; i < ps.size(); ++i) {
            Particle p = ps[i];
            double age_before = p.age;
            p.age += dt;
            if (p.age > t.life) continue;
            // Opacity stays within [0, 1]: the fade-out starts from the capped value. It dies only
            // strictly below 0, so a particle born invisible to fade in lives.
            Phases fade = two_phase(t.fade_in, t.fade_out, t.fade_out_after, age_before, dt);
            p.alpha = std::min(1.0, p.alpha + fade.first);
            p.alpha += fade.second;
            if (p.alpha < 0) continue;
            if (p.alpha > 1) p.alpha = 1;
            Phases grow = two_phase(t.scale_in, t.scale_out, t.scale_out_after, age_before, dt);
            p.scale += grow.first + grow.second;
            if (p.scale < 0.001) continue;
            p.speed *= speed_factor;
            p.fall += fall_gain;
            // The velocity already includes this step's change of speed and fall. From rest at
            // weight 1, a 20 ms step gives a fall of 19.6 units per s and moves the particle 0.392
            // units down.
            double vx = p.ux * p.speed, vy = p.uy * p.speed + p.fall;
            p.x += vx * sec;
            p.y += vy * sec;
            if (t.faces_motion) {
                // Without any motion there is no angle to take, so the last rotation stays.
                if (vx != 0 || vy != 0) p.rotation = std::atan2(vx, -vy) / deg;
            } else {
                p.rotation += t.spin * sec;
            }
            if (t.kill_off_screen) {
                // Tests the particle's own point after the move, not its drawn corners, so a large
                // image disappears as soon as that point leaves the content area.
                Vec2 c = to_content.apply(p.x, p.y);
                if (c.x < 0 || c.y < 0 || c.x > Metrics::content_width || c.y > Metrics::content_height)
                    continue;
            }
            ps[kept++] = p;
        }
        ps.resize(kept);
        total += kept;
    }
    count_ = total;
}

std::vector<Particle> ParticleNode::particles() const {
    std::vector<Particle> all;
    all.reserve(count_);
    for (const auto& b : buckets_) all.insert(all.end(), b.particles.begin(), b.particles.end());
    return all;
}

void ParticleNode::clear() {
    // Dropping whole buckets also releases the type data they share; the next spawn() makes new
    // ones.
    buckets_.clear();
    count_ = 0;
}

void ParticleNode::prepare(Canvas& canvas) {
    for (const auto& b : buckets_)
        if (!b.particles.empty() && b.data->texture) canvas.prepare(*b.data->texture);
}

void ParticleNode::draw(Canvas& canvas, const Affine& to_screen, float alpha) {
    // An earlier sibling has already drawn these particles in this pass. The flag counts for one
    // call only, so the node can draw again or lead a run next time.
    if (covered_) {
        covered_ = false;
        return;
    }
    // Particles are in the parent's units: undo the node's own placement.
    Affine m = to_screen * local_transform().inverse();
    batches_.clear();
    auto add = [this](const ParticleNode& node, float a) {
        for (const auto& b : node.buckets_) {
            if (!b.particles.empty() && b.data->texture) batches_.push_back({b.data->texture.get(), &b, a});
        }
    };
    add(*this, alpha);
    // The siblings drawn next would have the same transform to the screen; take them along.
    if (Group* parent = this->parent()) {
        // alpha is the parent's opacity times this node's own, so dividing leaves the parent's
        // share: 0.2 with an own alpha of 0.4 gives 0.5, and a sibling at 0.8 is then drawn at
        // 0.4. The own alpha must not be 0 here; draw_tree() does not call draw() for such a node.
        float inherited = alpha / float(this->alpha());
        const auto& kids = parent->children();
        auto at = parent->index_of(this);
        for (std::size_t i = at ? *at + 1 : kids.size(); i < kids.size(); ++i) {
            auto* next = dynamic_cast<ParticleNode*>(kids[i].get());
            // The run ends at the first sibling of another kind, because taking along nodes beyond
            // it would draw them underneath that sibling.
            if (!next) break;
            float a = inherited * float(next->alpha());
            // These are the cases in which draw_tree() skips a node without calling draw().
            // Marking such a node would leave covered_ set and suppress its first draw after it is
            // shown again.
            if (!next->alive() || !next->visible() || a <= 0) continue;
            next->covered_ = true;
            add(*next, a);
        }
    }
    // Sorting by texture address puts equal textures next to each other; the stable sort keeps
    // sibling order among batches of one texture.
    std::stable_sort(batches_.begin(), batches_.end(),
                     [](const Batch& x, const Batch& y) { return x.texture < y.texture; });
    for (const Batch& b : batches_) draw_bucket(canvas, m, *b.bucket, b.alpha);
    batches_.clear();
}

void ParticleNode::draw_bucket(Canvas& canvas, const Affine& m, const Bucket& b, float alpha) const {
    const ParticleType& t = b.data->type;
    Texture& tex = *b.data->texture;
    RectF src{0, 0, double(tex.width()), double(tex.height())};
    for (const Particle& p : b.particles) {
        float a = float(alpha * p.alpha);
        if (a <= 0) continue;
        double k = p.scale * p.size;
        double hw = t.width * k / 2, hh = t.height * k / 2;
        // The pivot stays on the particle's point, so the image centre shifts the opposite way: a
        // pivot of (4, 0) at k = 2 puts the centre 8 units to the left before rotation. The
        // corners run from top left through top right and bottom right to bottom left, then turn
        // about that point.
        double cx = -t.pivot.x * k, cy = -t.pivot.y * k;
        double cs = std::cos(p.rotation * deg), sn = std::sin(p.rotation * deg);
        const double lx[4] = {cx - hw, cx + hw, cx + hw, cx - hw};
        const double ly[4] = {cy - hh, cy - hh, cy + hh, cy + hh};
        Vec2 corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = m.apply(p.x + cs * lx[i] - sn * ly[i], p.y + sn * lx[i] + cs * ly[i]);
        canvas.quad(tex, src, corners, Color{1, 1, 1, a});
    }
}

} // namespace platform
