// The channel model over whichever backend plays the sound, and the choice of backend.
#include "platform/Audio.hpp"

#include "platform/AudioMixer.hpp"
#include "platform/AudioSimulated.hpp"
#include "platform/Console.hpp"
#include "platform/Files.hpp"
#include "platform/Platform.hpp"

#include <cmath>

namespace platform {

// Stands between callers and a sound backend: it checks channel numbers, remembers a volume per
// channel, caches sounds by path and holds on to the current stream. Sounds are refused on the
// stream channel and streams on every other. The stored volume goes along with each play, so one
// set on an idle channel still applies to what starts there later. The factory at the end chooses
// between a real mixer and a simulated backend.
Audio::Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    volumes_.fill(1.0);
}

Audio::~Audio() {
    // The stream and sounds go before the backend that made them.
    if (backend_) backend_->stop(stream_channel);
    stream_.reset();
    sounds_.clear();
}

void Audio::reserve(int n) {
    reserved_ = n < 0 ? 0 : (n > channel_count ? channel_count : n);
}

void Audio::set_volume(int channel, double volume) {
    if (!valid(channel)) return;
    if (!(volume >= 0)) volume = 0; // NaN too
    if (volume > 1) volume = 1;
    volumes_[channel] = volume;
    backend_->set_volume(channel, volume);
}

double Audio::volume(int channel) const {
    return valid(channel) ? volumes_[channel] : 0;
}

int Audio::find_free(int from) {
    // Reserved channels are skipped whatever the caller asks: with 2 reserved, a search from 1
    // starts at 3. With all reserved the loop never runs and the result is 0.
    if (from < reserved_ + 1) from = reserved_ + 1;
    if (from < 1) from = 1;
    for (int ch = from; ch <= channel_count; ++ch) {
        if (!backend_->active(ch)) return ch;
    }
    return 0;
}

bool Audio::is_active(int channel) {
    return valid(channel) && backend_->active(channel);
}

bool Audio::is_paused(int channel) {
    return valid(channel) && backend_->active(channel) && backend_->paused(channel);
}

bool Audio::is_playing(int channel) {
    return valid(channel) && backend_->active(channel) && !backend_->paused(channel);
}

std::shared_ptr<Sound> Audio::load_sound(std::string_view path) {
    auto it = sounds_.find(path);
    if (it != sounds_.end()) return it->second;
    std::shared_ptr<Sound> sound = backend_->load_sound(std::string(path));
    // A failed load isn't cached, so the next request for that path tries again.
    if (sound) sounds_.emplace(std::string(path), sound);
    return sound;
}

std::shared_ptr<Stream> Audio::open_stream(std::string_view path) {
    return backend_->open_stream(std::string(path));
}

int Audio::play(const std::shared_ptr<Sound>& sound, int channel, int loops) {
    if (!sound) return 0;
    // Only this automatic choice honours the reservation; a caller naming a reserved channel may
    // still play on it.
    if (channel == 0) channel = find_free(reserved_ + 1);
    if (!valid(channel) || channel == stream_channel) return 0;
    if (loops < -1) loops = -1;
    return backend_->play(channel, *sound, loops, volumes_[channel]) ? channel : 0;
}

int Audio::play(const std::shared_ptr<Stream>& stream, int channel, int loops) {
    if (!stream || channel != stream_channel) return 0;
    if (loops < -1) loops = -1;
    // The old stream is stopped before its reference is dropped, so the backend isn't left playing
    // a stream that may be freed. If the new one then fails to start, the old one is already gone.
    if (stream_ != stream) {
        backend_->stop(stream_channel);
        stream_.reset();
    }
    if (!backend_->play_stream(*stream, loops, volumes_[stream_channel])) return 0;
    stream_ = stream;
    return stream_channel;
}

void Audio::stop(int channel) {
    if (!valid(channel)) return;
    backend_->stop(channel);
    if (channel == stream_channel) stream_.reset();
}

void Audio::stop_all() {
    for (int ch = 1; ch <= channel_count; ++ch) stop(ch);
}

void Audio::pause_all() {
    backend_->pause_all();
}

void Audio::resume_all() {
    backend_->resume_all();
}

bool Audio::seek(int channel, double ms) {
    return valid(channel) && backend_->seek(channel, ms);
}

bool resource_name_allowed(std::string_view path) {
    if (safe_relative_name(path)) return true;
    console("Refused to load the sound \"" + std::string(path) + "\": not a plain relative name");
    return false;
}

std::unique_ptr<Audio> make_audio(const Platform& platform) {
    // The clock holds a bare pointer, so the platform must outlive whatever calls it.
    const Platform* clock_owner = &platform;
    auto clock = [clock_owner] { return clock_owner->now(); };
    const std::string& res = platform.config().resource_dir;
    if (!platform.headless()) {
        std::string error;
        // If no device opens, control falls through to the same simulated backend a headless run
        // uses, so callers get a working Audio either way.
        if (auto mixer = MixerAudioBackend::open(res, error))
            return std::make_unique<Audio>(std::move(mixer));
        console("No sound device (" + error + "): the game runs without sound");
    }
    return std::make_unique<Audio>(std::make_unique<SimulatedAudioBackend>(res, clock));
}

} // namespace platform
