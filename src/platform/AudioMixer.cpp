// SDL_mixer under the channel model. Volumes go to the mixer as 0..128 steps, but the model keeps
// the float, so reading a volume back never shows the rounding.
#include "platform/AudioMixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace platform {

// Drives SDL_mixer for the channel model: effects go to mixer channels and the song to the
// separate music player, which is why several methods branch on channel 1. open() brings up SDL
// audio, MP3 decoding and the device in that order, then hands the teardown to a shared
// MixerDevice. The backend and the sounds and streams it loads hold that device, so it shuts down
// when the last holder goes, halting playback before the device closes.
struct MixerDevice {
    ~MixerDevice() {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

namespace {

// Rounds to the nearest step: 0.3 gives 38.4, so 38. Nothing is clamped here, so v must already
// lie in 0..1.
int mixer_volume(double v) {
    return int(std::lround(v * MIX_MAX_VOLUME));
}

class MixerSound : public Sound {
  public:
    MixerSound(Mix_Chunk* chunk, std::shared_ptr<MixerDevice> device)
        : chunk(chunk), device(std::move(device)) {}
    ~MixerSound() override {
        // A channel still playing the chunk must let go of it first.
        for (int i = 0; i < Audio::channel_count; ++i) {
            if (Mix_GetChunk(i) == chunk && Mix_Playing(i)) Mix_HaltChannel(i);
        }
        // The destructor body runs before the device member is released, so the chunk is freed
        // while the mixer is still open.
        Mix_FreeChunk(chunk);
    }
    Mix_Chunk* chunk;
    std::shared_ptr<MixerDevice> device;
};

class MixerStream : public Stream {
  public:
    MixerStream(Mix_Music* music, std::shared_ptr<MixerDevice> device)
        : music(music), device(std::move(device)) {}
    // Freeing the music that plays halts it first.
    ~MixerStream() override { Mix_FreeMusic(music); }
    Mix_Music* music;
    std::shared_ptr<MixerDevice> device;
};

} // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(std::string resource_dir, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Mix_Init returns a bit set of decoders, so the MP3 bit is tested by itself. Failures from
    // here on undo the earlier steps by hand, since no MixerDevice exists yet to do it.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        error = std::string("no MP3 decoding: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The mixer opens with 8 channels by default; without this call model channels above 8 would
    // have no mixer channel to play on.
    Mix_AllocateChannels(Audio::channel_count);
    auto device = std::make_shared<MixerDevice>();
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<MixerAudioBackend>(
        new MixerAudioBackend(std::move(resource_dir), std::move(device)));
}

MixerAudioBackend::MixerAudioBackend(std::string resource_dir, std::shared_ptr<MixerDevice> device)
    : resource_dir_(std::move(resource_dir)), device_(std::move(device)) {}

MixerAudioBackend::~MixerAudioBackend() = default;

std::shared_ptr<Sound> MixerAudioBackend::load_sound(const std::string& path) {
    if (!resource_name_allowed(path)) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV((resource_dir_ + "/" + path).c_str());
    if (!chunk) return nullptr;
    return std::make_shared<MixerSound>(chunk, device_);
}

std::shared_ptr<Stream> MixerAudioBackend::open_stream(const std::string& path) {
    if (!resource_name_allowed(path)) return nullptr;
    Mix_Music* music = Mix_LoadMUS((resource_dir_ + "/" + path).c_str());
    if (!music) return nullptr;
    return std::make_shared<MixerStream>(music, device_);
}

bool MixerAudioBackend::play(int channel, Sound& sound, int loops, double volume) {
    int ch = channel - 1;
    // The volume goes first so the sound never starts loud for a moment.
    Mix_Volume(ch, mixer_volume(volume));
    // The cast relies on the sound having been made by this backend. loops passes through
    // unchanged because Mix_PlayChannel also counts extra passes.
    if (Mix_PlayChannel(ch, static_cast<MixerSound&>(sound).chunk, loops) < 0) return false;
    Mix_Resume(ch);
    return true;
}

bool MixerAudioBackend::play_stream(Stream& stream, int loops, double volume) {
    Mix_VolumeMusic(mixer_volume(volume));
    // Mix_PlayMusic counts total passes instead of extra ones: 0 becomes 1, 2 becomes 3, and a
    // negative count stays endless as -1.
    if (Mix_PlayMusic(static_cast<MixerStream&>(stream).music, loops < 0 ? -1 : loops + 1) != 0) return false;
    Mix_ResumeMusic();
    return true;
}

void MixerAudioBackend::stop(int channel) {
    if (channel == Audio::stream_channel) {
        Mix_HaltMusic();
    } else {
        // The channel must be at least 2 here: 0 would become -1, which SDL_mixer takes as every
        // channel.
        Mix_HaltChannel(channel - 1);
    }
}

void MixerAudioBackend::pause_all() {
    // -1 addresses all effect channels but not the music, which needs its own call.
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void MixerAudioBackend::resume_all() {
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

// Mix_Playing counts a paused channel as playing, which is what "active" means here.
bool MixerAudioBackend::active(int channel) {
    if (channel == Audio::stream_channel) return Mix_PlayingMusic() != 0;
    return Mix_Playing(channel - 1) != 0;
}

bool MixerAudioBackend::paused(int channel) {
    // The pause flag alone does not show that something is still loaded to play, so both
    // conditions are checked.
    if (channel == Audio::stream_channel) return Mix_PlayingMusic() != 0 && Mix_PausedMusic() != 0;
    return Mix_Playing(channel - 1) != 0 && Mix_Paused(channel - 1) != 0;
}

void MixerAudioBackend::set_volume(int channel, double volume) {
    if (channel == Audio::stream_channel) {
        Mix_VolumeMusic(mixer_volume(volume));
    } else {
        Mix_Volume(channel - 1, mixer_volume(volume));
    }
}

bool MixerAudioBackend::seek(int channel, double ms) {
    if (channel != Audio::stream_channel || !Mix_PlayingMusic()) return false;
    // SDL_mixer takes seconds, so 1500 ms is passed as 1.5.
    return Mix_SetMusicPosition(ms / 1000.0) == 0;
}

} // namespace platform
