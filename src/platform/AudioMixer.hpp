// The SDL_mixer sound device: effects on mixer channels, the song on the mixer's music stream.
// Channel n of the model is mixer channel n - 1; channel 1 is the music stream.
#pragma once

#include "platform/Audio.hpp"

#include <memory>
#include <string>

namespace platform {

struct MixerDevice;

class MixerAudioBackend : public AudioBackend {
  public:
    // Opens the device with MP3 decoding; nullptr and the reason in error when that fails.
    static std::unique_ptr<MixerAudioBackend> open(std::string resource_dir, std::string& error);
    ~MixerAudioBackend() override;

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

  private:
    MixerAudioBackend(std::string resource_dir, std::shared_ptr<MixerDevice> device);

    std::string resource_dir_;
    // Sounds and streams hold the device too, so it closes only after the last of them is freed.
    std::shared_ptr<MixerDevice> device_;
};

} // namespace platform
