// The display node of a particle emitter and the particles it holds. Particles live in the
// coordinate space of the node's parent group (they move and scale with that group but stay where
// they were born when the emitter moves); the node draws them at its own place among the group's
// children. Sibling particle nodes that lie next to each other are drawn together, texture by
// texture, so a crowd of explosions costs one batch per texture rather than per emitter.
#pragma once

#include "platform/DisplayObject.hpp"
#include "platform/ParticleType.hpp"

#include <memory>
#include <vector>

namespace platform {

class Rng;
class Texture;

// A registered type with its texture; particles keep the one they were born with.
struct ParticleTypeData {
    ParticleType type;
    std::shared_ptr<Texture> texture;
};

struct Particle {
    double x = 0, y = 0;   // parent units
    double ux = 0, uy = 0; // unit direction of the launch
    double speed = 0;      // units per s along (ux, uy)
    double fall = 0;       // speed gained from weight, units per s downward
    double alpha = 1;
    double scale = 1;
    double size = 1; // the emitter's scale at birth, for the whole life
    double rotation = 0;
    double age = 0;
};

class ParticleNode : public DisplayObject {
  public:
    // Births n particles of a type at the node's position, launched around direction (degrees,
    // 0 = up) and scaled by the emitter's scale s.
    void spawn(const std::shared_ptr<const ParticleTypeData>& type, int n, double direction, double s,
               Rng& rng);
    // Moves every particle dt ms on; to_content maps parent units to content units (for the types
    // that die off screen).
    void update(double dt, const Affine& to_content);
    void clear();
    std::size_t count() const { return count_; }
    // A copy of every live particle (for inspection).
    std::vector<Particle> particles() const;

    std::optional<RectF> local_bounds() const override { return std::nullopt; }
    bool hit_local(double, double) const override { return false; }
    void prepare(Canvas& canvas) override;
    void draw(Canvas& canvas, const Affine& to_screen, float alpha) override;

    // Bookkeeping of the library that owns the node.
    bool has_emitter = true;
    std::size_t slot = 0;

  private:
    struct Bucket {
        std::shared_ptr<const ParticleTypeData> data;
        std::vector<Particle> particles;
    };
    struct Batch {
        Texture* texture;
        const Bucket* bucket;
        float alpha;
    };
    void draw_bucket(Canvas& canvas, const Affine& m, const Bucket& b, float alpha) const;

    std::vector<Bucket> buckets_;
    std::size_t count_ = 0;
    // Set by the first node of a run of sibling particle nodes, which draws the whole run.
    bool covered_ = false;
    std::vector<Batch> batches_;
};

} // namespace platform
