// The particle library: emitter runs, rate accumulation, bursts, following and the node list.
#include "platform/Particles.hpp"

#include "platform/Platform.hpp"

#include <cmath>

namespace platform {

// The seed fixes the random stream that the emitters share, so the same seed with the same calls
// and time stamps gives the same particles.
Particles::Particles(Platform& platform, std::uint64_t seed) : platform_(platform), rng_(seed) {}

Particles::~Particles() {
    cleanup();
}

// A fresh data object is made even for a known name. Buckets holding the old one keep it alive,
// while later births find the new one in the map.
void Particles::register_type(const std::string& name, ParticleType type) {
    auto data = std::make_shared<ParticleTypeData>();
    // The image path must be read before the type is moved away on the next line. A type without
    // an image has no texture; its particles live and count but are not drawn.
    data->texture = type.image.empty() ? nullptr : platform_.texture(type.image);
    data->type = std::move(type);
    types_[name] = std::move(data);
}

bool Particles::has_type(std::string_view name) const {
    return types_.find(name) != types_.end();
}

void Particles::set_emission_radius(std::string_view type, double radius) {
    auto it = types_.find(type);
    // Edits the shared data in place, unlike register_type(). Particles already born are
    // unaffected, since the radius is read only in spawn().
    if (it != types_.end()) it->second->type.emission_radius = radius;
}

Particles::Emitter* Particles::find(std::string_view name) {
    auto it = emitters_.find(name);
    return it == emitters_.end() ? nullptr : &it->second;
}

const Particles::Emitter* Particles::find(std::string_view name) const {
    auto it = emitters_.find(name);
    return it == emitters_.end() ? nullptr : &it->second;
}

bool Particles::create_emitter(const std::string& name, double x, double y, EmitterOptions options) {
    // Checked before the node is made, so a refused name leaves nothing on the stage.
    if (emitters_.find(name) != emitters_.end()) return false;
    auto node = std::make_shared<ParticleNode>();
    node->set_position(x, y);
    // The slot must equal the index that push_back() gives the node; drop_node() relies on it.
    node->slot = nodes_.size();
    nodes_.push_back(node);
    platform_.place(node, nullptr);
    Emitter e;
    e.node = std::move(node);
    e.options = options;
    emitters_.emplace(name, std::move(e));
    return true;
}

bool Particles::exists(std::string_view name) const {
    return find(name) != nullptr;
}

std::shared_ptr<ParticleNode> Particles::node(std::string_view name) const {
    const Emitter* e = find(name);
    return e ? e->node : nullptr;
}

void Particles::attach(std::string_view name, const std::string& type, double rate_per_s, double duration_ms,
                       double delay_ms) {
    Emitter* e = find(name);
    if (!e) return;
    Attachment a;
    // Only the type's name is stored and it is looked up at each emission, so the type may be
    // registered or replaced later. The delay counts from the start of the run: attached at clock
    // 500 with delay 200 and duration 1000, it ends at 1200.
    a.type = type;
    a.rate = rate_per_s;
    a.duration = duration_ms;
    a.delay = delay_ms;
    e->attachments.push_back(std::move(a));
}

void Particles::detach_all(std::string_view name) {
    Emitter* e = find(name);
    if (!e) return;
    e->attachments.clear();
    e->emitting = false;
}

std::vector<std::string> Particles::attached_types(std::string_view name) const {
    std::vector<std::string> out;
    if (const Emitter* e = find(name))
        for (const Attachment& a : e->attachments) out.push_back(a.type);
    return out;
}

void Particles::start(std::string_view name, bool burst) {
    Emitter* e = find(name);
    // A start during a run changes nothing, not even the burst mode; stop() must come first to
    // begin again.
    if (!e || frozen_ || e->emitting) return;
    e->emitting = true;
    e->burst = burst;
    e->clock = 0;
    for (auto& a : e->attachments) {
        a.carried = 0;
        a.done = false;
    }
}

void Particles::stop(std::string_view name) {
    if (Emitter* e = find(name)) e->emitting = false;
}

bool Particles::is_emitting(std::string_view name) const {
    const Emitter* e = find(name);
    return e && e->emitting;
}

void Particles::drop_node(const std::shared_ptr<ParticleNode>& node) {
    // Swap with the last so removal from the list stays O(1).
    std::size_t i = node->slot;
    // A node no longer in the list fails this test, so dropping it twice does nothing.
    if (i >= nodes_.size() || nodes_[i] != node) return;
    if (i + 1 != nodes_.size()) {
        nodes_[i] = std::move(nodes_.back());
        nodes_[i]->slot = i;
    }
    nodes_.pop_back();
}

void Particles::delete_emitter(std::string_view name) {
    auto it = emitters_.find(name);
    if (it == emitters_.end()) return;
    // The node is taken out first because erasing the entry destroys the emitter that held it.
    std::shared_ptr<ParticleNode> node = std::move(it->second.node);
    emitters_.erase(it);
    // From now on update() removes the node once its count reaches 0.
    node->has_emitter = false;
    // With particles left the node stays and draws them until they are gone.
    if (node->count() == 0) {
        node->remove();
        drop_node(node);
    }
}

void Particles::clear_particles(std::string_view name) {
    if (Emitter* e = find(name)) e->node->clear();
}

void Particles::set_scale(std::string_view name, double s) {
    if (Emitter* e = find(name)) e->scale = s;
}

void Particles::follow(std::string_view name, const std::shared_ptr<DisplayObject>& object) {
    if (Emitter* e = find(name)) e->followed = object;
}

bool Particles::emit(Emitter& e, double dt) {
    double t0 = e.clock, t1 = e.clock + dt;
    bool all_done = true;
    for (auto& a : e.attachments) {
        if (a.done) continue;
        int n = 0;
        if (e.burst) {
            if (t1 >= a.delay) {
                // A burst reads the rate as a plain number of particles: 12.7 gives 12, with no
                // fraction carried.
                n = int(std::floor(a.rate));
                a.done = true;
            }
        } else {
            double end = a.delay + a.duration;
            // An update whose start lies in the window adds its whole span; the fraction carries.
            if (t0 >= a.delay && t0 < end) {
                // At 50 per s and 16 ms steps 0.8 is owed, so none is born; the next step makes
                // 1.6, one is born and 0.6 carries on.
                a.carried += a.rate * dt / 1000;
                n = int(std::floor(a.carried));
                a.carried -= n;
            }
            if (t1 >= end) a.done = true;
        }
        if (n > 0) {
            auto type = types_.find(a.type);
            // With an unknown type these particles are skipped, yet the attachment's clock and
            // carry have moved on.
            if (type != types_.end()) e.node->spawn(type->second, n, e.options.direction, e.scale, rng_);
        }
        if (!a.done) all_done = false;
    }
    e.clock = t1;
    // An emitter without attachments counts as done at its first update.
    if (!all_done) return true;
    if (e.options.loop) {
        // The new run begins at 0, so time past the end of the old one is not carried over.
        e.clock = 0;
        for (auto& a : e.attachments) {
            a.carried = 0;
            a.done = false;
        }
        return true;
    }
    e.emitting = false;
    return false;
}

void Particles::update() {
    update(platform_.now());
}

void Particles::update(double stamp) {
    double dt = last_stamp_ ? stamp - *last_stamp_ : 0;
    // Stored before the frozen test, so time spent frozen is used up call by call and does not
    // arrive as one large step on waking. The first call has no earlier stamp and moves nothing.
    last_stamp_ = stamp;
    if (frozen_ || dt <= 0) return;

    for (auto& [name, e] : emitters_) {
        // True as well for an emitter that follows nothing, as its weak pointer is empty.
        if (e.followed.expired()) continue;
        std::shared_ptr<DisplayObject> obj = e.followed.lock();
        if (!obj->alive()) {
            e.followed.reset();
            continue;
        }
        Group* op = obj->parent();
        // The object and the node may have different parents, so the position goes through content
        // units: out of the object's parent, then into the node's.
        Vec2 c = op ? op->local_to_content(obj->x(), obj->y()) : Vec2{obj->x(), obj->y()};
        Group* np = e.node->parent();
        Vec2 l = np ? np->content_to_local(c.x, c.y) : c;
        e.node->set_position(l.x, l.y);
    }

    for (std::size_t i = 0; i < nodes_.size();) {
        ParticleNode& node = *nodes_[i];
        if (!node.alive()) {
            // A node removed from the tree loses its particles, and spawn() refuses to add more to
            // it.
            node.clear();
        } else if (node.count() > 0) {
            Group* parent = node.parent();
            node.update(dt, parent ? parent->content_transform() : Affine{});
        }
        if (!node.has_emitter && node.count() == 0) {
            // The copy keeps the node alive and gives drop_node() a reference that does not change
            // while it reassigns slots.
            std::shared_ptr<ParticleNode> keep = nodes_[i];
            keep->remove();
            drop_node(keep);
            continue; // the last node moved into slot i
        }
        ++i;
    }

    std::vector<std::string> finished;
    // Emission follows the movement, so new particles start at the followed place and first move
    // in the next update.
    for (auto& [name, e] : emitters_) {
        if (!e.emitting) continue;
        // Names are collected because delete_emitter() erases from the map being walked here.
        if (!emit(e, dt) && e.options.auto_delete) finished.push_back(name);
    }
    for (const auto& name : finished) delete_emitter(name);
}

void Particles::cleanup() {
    // Nodes are emptied and taken off the stage one by one because callers may still hold them
    // through node().
    for (auto& node : nodes_) {
        node->clear();
        node->remove();
    }
    nodes_.clear();
    emitters_.clear();
    types_.clear();
}

std::size_t Particles::particle_count() const {
    std::size_t n = 0;
    for (const auto& node : nodes_) n += node->count();
    return n;
}

} // namespace platform
