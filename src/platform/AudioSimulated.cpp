// The simulated sound device: channel runs timed on the platform clock from manifest durations.
#include "platform/AudioSimulated.hpp"

#include "platform/Strings.hpp"

#include <fstream>
#include <sys/stat.h>

namespace platform {

namespace {

// Stands in for a sound device by computing channel states from a clock and the manifest's
// durations. Loading a sound or song yields only its path and length, and playing it stamps the
// channel with the current time. No timer runs: a finished channel is noticed when settle() is
// called, which the state queries, pause_all() and seek() do before they trust the channel.
// Pausing banks the time played so far and resuming starts a new run from the current clock.
class SimulatedSound : public Sound, public Stream {
  public:
    SimulatedSound(std::string path, double duration) : path(std::move(path)), duration(duration) {}
    std::string path;
    double duration;
};

bool file_exists(const std::string& file) {
    struct stat st;
    // A directory of the same name does not count as a sound file.
    return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

std::map<std::string, double> read_sound_durations(const std::string& manifest_file) {
    std::map<std::string, double> durations;
    std::ifstream in(manifest_file);
    std::string line;
    // The first line is the header and is dropped; a missing or empty manifest gives an empty map,
    // so no sound will load.
    if (!std::getline(in, line)) return durations;
    while (std::getline(in, line)) {
        // getline leaves the carriage return of a CRLF file on the last column, where it would
        // make the full-length number check below fail.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Columns may be "-", never empty, so split's dropping of empty pieces keeps positions.
        std::vector<std::string> cols = split(line, "\t");
        if (cols.size() < 8 || (cols[1] != "sound" && cols[1] != "song")) continue;
        try {
            std::size_t used = 0;
            double ms = std::stod(cols[7], &used);
            // The whole column must be a number: "120ms" stops after 3 characters and is refused,
            // as are negative values and NaN. If a path is listed twice, the later valid line
            // wins.
            if (used == cols[7].size() && ms >= 0) durations[cols[0]] = ms;
        } catch (const std::exception&) {
            // A broken line leaves that sound unloadable; the rest still load.
        }
    }
    return durations;
}

SimulatedAudioBackend::SimulatedAudioBackend(std::string resource_dir, std::function<double()> clock)
    : resource_dir_(std::move(resource_dir)), clock_(std::move(clock)) {
    // Uses the member, because the parameter has already been moved from. The manifest is read
    // just this once.
    durations_ = read_sound_durations(resource_dir_ + "/manifest.txt");
}

std::optional<double> SimulatedAudioBackend::duration_of(const std::string& path) {
    if (!resource_name_allowed(path)) return std::nullopt;
    auto it = durations_.find(path);
    if (it == durations_.end() || !file_exists(resource_dir_ + "/" + path)) return std::nullopt;
    return it->second;
}

std::shared_ptr<Sound> SimulatedAudioBackend::load_sound(const std::string& path) {
    auto d = duration_of(path);
    if (!d) return nullptr;
    return std::make_shared<SimulatedSound>(path, *d);
}

std::shared_ptr<Stream> SimulatedAudioBackend::open_stream(const std::string& path) {
    auto d = duration_of(path);
    if (!d) return nullptr;
    return std::make_shared<SimulatedSound>(path, *d);
}

double SimulatedAudioBackend::elapsed(const Channel& c) const {
    // Started at 1000 and paused at 1400, a channel holds 400 ms; resumed at 3000, it has 500 ms
    // at 3100.
    return c.done_before + (c.paused ? 0 : clock_() - c.started);
}

// A finished run turns the channel off, so a later pause cannot revive it.
void SimulatedAudioBackend::settle(Channel& c) {
    if (!c.on || c.loops < 0) return;
    // loops counts extra passes, so 500 ms with loops 2 ends at 1500 ms. The reset clears the path
    // but keeps the volume, which belongs to the channel and not to the sound. The values follow
    // the member order of Channel.
    if (elapsed(c) >= c.duration * (c.loops + 1)) c = Channel{false, {}, 0, 0, 0, 0, false, c.volume};
}

void SimulatedAudioBackend::start(int channel, const std::string& path, double duration, int loops) {
    Channel& c = channels_[channel];
    c.on = true;
    c.path = path;
    c.duration = duration;
    c.loops = loops;
    c.started = clock_();
    c.done_before = 0;
    c.paused = false;
    // The record takes its volume from the channel, so callers must store the new volume before
    // calling start().
    played_.push_back({channel, path, loops, c.volume, c.started});
}

bool SimulatedAudioBackend::play(int channel, Sound& sound, int loops, double volume) {
    auto& s = static_cast<SimulatedSound&>(sound);
    channels_[channel].volume = volume;
    start(channel, s.path, s.duration, loops);
    return true;
}

bool SimulatedAudioBackend::play_stream(Stream& stream, int loops, double volume) {
    auto& s = static_cast<SimulatedSound&>(stream);
    channels_[Audio::stream_channel].volume = volume;
    start(Audio::stream_channel, s.path, s.duration, loops);
    return true;
}

void SimulatedAudioBackend::stop(int channel) {
    Channel& c = channels_[channel];
    c = Channel{false, {}, 0, 0, 0, 0, false, c.volume};
}

void SimulatedAudioBackend::pause_all() {
    // One clock reading serves all channels, so they freeze at the same instant.
    double now = clock_();
    for (int ch = 1; ch <= Audio::channel_count; ++ch) {
        Channel& c = channels_[ch];
        settle(c);
        // A channel already paused must be skipped, or the time since its old start would be added
        // again.
        if (!c.on || c.paused) continue;
        c.done_before += now - c.started;
        c.paused = true;
    }
}

void SimulatedAudioBackend::resume_all() {
    double now = clock_();
    for (int ch = 1; ch <= Audio::channel_count; ++ch) {
        Channel& c = channels_[ch];
        if (!c.on || !c.paused) continue;
        c.paused = false;
        // Moving the start to now keeps the paused gap out of the elapsed time.
        c.started = now;
    }
}

bool SimulatedAudioBackend::active(int channel) {
    settle(channels_[channel]);
    return channels_[channel].on;
}

bool SimulatedAudioBackend::paused(int channel) {
    settle(channels_[channel]);
    return channels_[channel].on && channels_[channel].paused;
}

void SimulatedAudioBackend::set_volume(int channel, double volume) {
    channels_[channel].volume = volume;
}

bool SimulatedAudioBackend::seek(int channel, double ms) {
    Channel& c = channels_[channel];
    settle(c);
    if (channel != Audio::stream_channel || !c.on) return false;
    // Replaces the banked time and restarts the run, so it works for a paused stream too. A
    // position past the end of a finite run ends it at the next settle().
    c.done_before = ms < 0 ? 0 : ms;
    c.started = clock_();
    return true;
}

std::string SimulatedAudioBackend::playing_path(int channel) {
    if (channel < 1 || channel > Audio::channel_count) return {};
    settle(channels_[channel]);
    // A channel that is off has an empty path, because stop() and settle() clear it.
    return channels_[channel].path;
}

double SimulatedAudioBackend::position(int channel) {
    if (channel < 1 || channel > Audio::channel_count) return 0;
    Channel& c = channels_[channel];
    settle(c);
    return c.on ? elapsed(c) : 0;
}

} // namespace platform
