// The particle library: types registered by name; emitters by unique name, each with a display
// node to insert into a layer or group; attachments of a type at a rate per second for a duration
// after a delay; start (or one burst), stop, delete, clear, scale, follow; one update per frame
// called by the game; freeze and wake; clean-up; the live particle count. Its own random stream.
// Every call naming an unknown emitter or type does nothing.
#pragma once

#include "platform/ParticleNode.hpp"
#include "platform/ParticleType.hpp"
#include "platform/Rng.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

class Platform;

// Lets the name maps be searched with a string_view without making a string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct EmitterOptions {
    double direction = 0; // degrees, 0 = straight up
    // When every attachment has ended: start again at once with the same recipe, or stop.
    bool loop = false;
    // A stopping run-once emitter deletes itself (its particles live on).
    bool auto_delete = false;
};

class Particles {
  public:
    // Destroy before the platform.
    explicit Particles(Platform& platform, std::uint64_t seed = 1);
    ~Particles();
    Particles(const Particles&) = delete;
    Particles& operator=(const Particles&) = delete;

    // Registers or replaces a type; particles alive keep the form they were born with.
    void register_type(const std::string& name, ParticleType type);
    bool has_type(std::string_view name) const;
    // The one property changed at run time; applies to every particle born from now on.
    void set_emission_radius(std::string_view type, double radius);

    // False when the name is taken. The node is placed on top of the stage until inserted
    // elsewhere; it stands at (x, y) of its parent.
    bool create_emitter(const std::string& name, double x, double y, EmitterOptions options = {});
    bool exists(std::string_view name) const;
    std::shared_ptr<ParticleNode> node(std::string_view name) const;

    void attach(std::string_view name, const std::string& type, double rate_per_s, double duration_ms,
                double delay_ms = 0);
    // Also stops the emitter.
    void detach_all(std::string_view name);
    // The types attached to an emitter, in the order attached; empty when none or no such emitter.
    std::vector<std::string> attached_types(std::string_view name) const;
    // Starts the recipe from its beginning (when not already emitting). As one burst, each
    // attachment gives floor(rate) particles at once when its delay has passed, then ends.
    // While frozen a start is ignored, and never carried out later.
    void start(std::string_view name, bool burst = false);
    void stop(std::string_view name);
    bool is_emitting(std::string_view name) const;
    // The emitter goes; its particles live out their lives.
    void delete_emitter(std::string_view name);
    void clear_particles(std::string_view name);
    // Particles born s times larger and faster, from an s times larger emission radius.
    void set_scale(std::string_view name, double s);
    // Before each update the emitter moves to the object's place; nullptr, or the object's
    // removal, ends the following (the emitter stays where it is).
    void follow(std::string_view name, const std::shared_ptr<DisplayObject>& object);

    // Once per frame, paused or not: moves particles and emitters on by the time since the last
    // call (none while frozen; after a wake the first step is one frame, not the frozen span).
    void update();
    void update(double stamp);
    void freeze() { frozen_ = true; }
    void wake() { frozen_ = false; }
    bool frozen() const { return frozen_; }

    // Every particle, type and emitter goes at once.
    void cleanup();
    // Live particles, those of deleted emitters included.
    std::size_t particle_count() const;
    std::size_t emitter_count() const { return emitters_.size(); }
    Rng& rng() { return rng_; }

  private:
    struct Attachment {
        std::string type;
        double rate = 0;
        double duration = 0;
        double delay = 0;
        double carried = 0; // the fraction of a particle owed from earlier updates
        bool done = false;
    };
    struct Emitter {
        std::shared_ptr<ParticleNode> node;
        EmitterOptions options;
        std::vector<Attachment> attachments;
        bool emitting = false;
        bool burst = false;
        double clock = 0; // ms since the start of the current run
        double scale = 1;
        std::weak_ptr<DisplayObject> followed;
    };
    Emitter* find(std::string_view name);
    const Emitter* find(std::string_view name) const;
    // False when the emitter has finished its run.
    bool emit(Emitter& e, double dt);
    void drop_node(const std::shared_ptr<ParticleNode>& node);

    Platform& platform_;
    Rng rng_;
    bool frozen_ = false;
    std::optional<double> last_stamp_;
    std::unordered_map<std::string, std::shared_ptr<ParticleTypeData>, NameHash, std::equal_to<>> types_;
    std::unordered_map<std::string, Emitter, NameHash, std::equal_to<>> emitters_;
    // Every node that has an emitter or particles; a node knows its slot here.
    std::vector<std::shared_ptr<ParticleNode>> nodes_;
};

} // namespace platform
