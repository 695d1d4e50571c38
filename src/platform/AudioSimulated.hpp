// A sound device simulated on the platform clock: nothing is heard, but every channel plays for
// the duration the asset manifest gives its sound, so tests and silent runs see the same channel
// states a real device would show. It also keeps a record of what was played.
#pragma once

#include "platform/Audio.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Durations of the sounds and songs listed in <resources>/manifest.txt (tab separated, header
// "path kind width height frame_width frame_height frames duration_ms").
std::map<std::string, double> read_sound_durations(const std::string& manifest_file);

class SimulatedAudioBackend : public AudioBackend {
  public:
    // clock: the platform's time in ms. A sound loads when its file exists in the resource folder
    // and the manifest gives its duration.
    SimulatedAudioBackend(std::string resource_dir, std::function<double()> clock);

    std::shared_ptr<Sound> load_sound(const std::string& path) override;
    std::shared_ptr<Stream> open_stream(const std::string& path) override;
    bool play(int channel, Sound& sound, int loops, double volume) override;
    bool play_stream(Stream& stream, int loops, double volume) override;
    void stop(int channel) override;
    void pause_all() override;
    void resume_all() override;
    bool active(int channel) override;
    bool paused(int channel) override;
    void set_volume(int channel, double volume) override;
    bool seek(int channel, double ms) override;

    struct Played {
        int channel = 0;
        std::string path;
        int loops = 0;
        double volume = 0;
        double time = 0;
    };
    // Every play in order, the stream's included.
    const std::vector<Played>& played() const { return played_; }
    // The path sounding (or paused) on a channel, or empty.
    std::string playing_path(int channel);
    // How far into its sound a channel is, in ms.
    double position(int channel);

  private:
    struct Channel {
        bool on = false;
        std::string path;
        double duration = 0;
        int loops = 0;
        double started = 0;     // clock when the current run of playing began
        double done_before = 0; // ms played before that run
        bool paused = false;
        double volume = 1;
    };
    std::optional<double> duration_of(const std::string& path);
    void start(int channel, const std::string& path, double duration, int loops);
    double elapsed(const Channel& c) const;
    void settle(Channel& c);

    std::string resource_dir_;
    std::function<double()> clock_;
    std::map<std::string, double> durations_;
    Channel channels_[Audio::channel_count + 1];
    std::vector<Played> played_;
};

} // namespace platform
