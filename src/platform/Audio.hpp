// The 32-channel audio model: channel 1 carries the streamed song, the rest play decoded sounds;
// reserved channels are left out of automatic choice; volumes are kept exactly as given. The
// sound device sits behind AudioBackend (SDL_mixer, or a simulation that needs no device).
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Platform;

// A sound decoded once and kept; what it holds belongs to the backend that made it.
class Sound {
  public:
    virtual ~Sound() = default;
};

// A song opened for streaming from its file.
class Stream {
  public:
    virtual ~Stream() = default;
};

// What the channel model needs from a sound device. Channels are 1..32; channel 1 is the stream.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // path is relative to the resource folder; nullptr when the file cannot be read or decoded.
    virtual std::shared_ptr<Sound> load_sound(const std::string& path) = 0;
    virtual std::shared_ptr<Stream> open_stream(const std::string& path) = 0;
    // Starts at once at the given volume (0..1), replacing what the channel played and clearing
    // its pause. loops: extra repetitions, -1 endless.
    virtual bool play(int channel, Sound& sound, int loops, double volume) = 0;
    virtual bool play_stream(Stream& stream, int loops, double volume) = 0;
    virtual void stop(int channel) = 0;
    virtual void pause_all() = 0;
    virtual void resume_all() = 0;
    // Sounding or paused.
    virtual bool active(int channel) = 0;
    virtual bool paused(int channel) = 0;
    virtual void set_volume(int channel, double volume) = 0;
    // Only the stream can be moved; false elsewhere.
    virtual bool seek(int channel, double ms) = 0;
};

class Audio {
  public:
    static constexpr int channel_count = 32;
    static constexpr int stream_channel = 1;

    explicit Audio(std::unique_ptr<AudioBackend> backend);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Channels 1..n are left out of automatic choice (find_free, play on channel 0).
    void reserve(int n);
    int reserved() const { return reserved_; }

    // The float given, clamped to [0, 1], is what volume() returns: no rounding through the
    // device's integer steps. Channel out of range: nothing, volume 0.
    void set_volume(int channel, double volume);
    double volume(int channel) const;

    // The first channel from `from` on that is neither playing nor paused and not reserved; 0 when
    // all are busy.
    int find_free(int from = 1);
    // Active = playing or paused; playing = sounding and not paused.
    bool is_active(int channel);
    bool is_playing(int channel);
    bool is_paused(int channel);

    // Decoded on the first call and kept for the run; nullptr (and nothing kept) when the file
    // cannot be loaded, so the caller can report it and try again later. No console line here.
    std::shared_ptr<Sound> load_sound(std::string_view path);
    std::shared_ptr<Stream> open_stream(std::string_view path);

    // Plays on the channel (0: the first free unreserved effect channel) with loops extra passes
    // (0 once, -1 endless) at the channel's stored volume. Returns the channel, 0 when nothing
    // played. Channel 1 takes only streams.
    int play(const std::shared_ptr<Sound>& sound, int channel, int loops = 0);
    // Plays the stream on channel 1, stopping and freeing the song that was there.
    int play(const std::shared_ptr<Stream>& stream, int channel = stream_channel, int loops = -1);
    // Stopping channel 1 also frees its stream.
    void stop(int channel);
    void stop_all();
    // Every channel, the stream included.
    void pause_all();
    void resume_all();
    bool seek(int channel, double ms);

    AudioBackend& backend() { return *backend_; }

  private:
    static bool valid(int channel) { return channel >= 1 && channel <= channel_count; }

    std::unique_ptr<AudioBackend> backend_;
    int reserved_ = 0;
    std::array<double, channel_count + 1> volumes_;
    std::shared_ptr<Stream> stream_;
    std::map<std::string, std::shared_ptr<Sound>, std::less<>> sounds_;
};

// For the backends' loaders: a sound's path stays inside the resource folder (no "..", not
// absolute); false, with one console line, for one that would leave it.
bool resource_name_allowed(std::string_view path);

// The platform's audio: the SDL_mixer device on a desktop run, the simulation on a headless one.
// When no sound device opens, one console line, and the simulation stands in so the game runs
// the same, silently.
std::unique_ptr<Audio> make_audio(const Platform& platform);

} // namespace platform
