// The debug transfer over the platform's HTTP POST. Every request of one send or one download
// belongs to a batch, so the player gets one alert for the whole of it, after its last answer.
#include "saves/Debug_transfer.hpp"

#include "core/Game.hpp"
#include "platform/Alerts.hpp"
#include "platform/Console.hpp"
#include "platform/Files.hpp"
#include "platform/Http.hpp"
#include "saves/Savegame.hpp"

#ifndef MOTHERSHIP_DEBUG_SERVER
// Without the build setting the address is empty and debug_url gives "/debug_get.php", which names
// no host.
#define MOTHERSHIP_DEBUG_SERVER ""
#endif

namespace game {

DebugTransfer::DebugTransfer() : server(MOTHERSHIP_DEBUG_SERVER) {}
// Defined here because the header only declares platform::Http, and the unique_ptr needs the whole
// type to delete it.
DebugTransfer::~DebugTransfer() = default;

namespace {

// Files that follow the level files in both directions, in this order.
std::vector<std::string> trailing_files(const Game& g) {
    return {resume_file_name(g), "resume.txt", std::string(sound_settings_file)};
}

// The client is made on the first request and kept for later ones. The answer handlers hold the
// game by reference, so the game must outlive the requests still out.
platform::Http& http_of(Game& g) {
    if (!g.debug_transfer.http) {
        platform::HttpOptions options;
        options.max_body = debug_answer_limit;
        g.debug_transfer.http = std::make_unique<platform::Http>(g.pf, options);
    }
    return *g.debug_transfer.http;
}

void show_alert(Game& g, std::string_view message) {
    if (!g.alerts) g.alerts = std::make_unique<platform::Alerts>(g.pf);
    g.alerts->show(std::string(debug_alert_title), std::string(message), {"OK"});
}

// The full number of requests is set before the first is posted. Counting them one by one would
// let an early answer bring the count to zero and raise the alert too soon.
unsigned open_batch(Game& g, bool upload, std::size_t requests) {
    unsigned id = g.debug_transfer.next_batch++;
    g.debug_transfer.batches[id] = DebugBatch{requests, false, upload};
    return id;
}

// One answer of a batch is in; after the last, the one alert of the batch.
void batch_answer_in(Game& g, unsigned id, bool failed) {
    auto it = g.debug_transfer.batches.find(id);
    // An answer for a batch already closed changes nothing.
    if (it == g.debug_transfer.batches.end()) return;
    DebugBatch& b = it->second;
    b.failed = b.failed || failed;
    // An upload of no files opens with 0 outstanding and is closed by a single call; without this
    // test the unsigned count would wrap round to a huge number.
    if (b.outstanding > 0) --b.outstanding;
    if (b.outstanding > 0) return;
    // Copied out because b refers into the map entry that the next line destroys.
    bool upload = b.upload, any_failed = b.failed;
    g.debug_transfer.batches.erase(it);
    // One failure decides the alert for the whole batch. A download without failures ends with no
    // alert.
    if (any_failed)
        show_alert(g, debug_network_error_message);
    else if (upload)
        show_alert(g, debug_sent_message);
}

// The handler copies the name, since the caller's list is gone by the time an answer comes. Each
// way through it reports to the batch exactly once; a missed report would leave the batch open and
// its alert unshown.
void request_corrected_file(Game& g, unsigned batch, const std::string& name) {
    http_of(g).post(debug_url(g, debug_download_path), "keya=" + name,
                    [&g, batch, name](const platform::HttpResponse& answer) {
                        if (!answer.ok) {
                            platform::console("Network error!");
                            platform::console(name + ": " + answer.error);
                            batch_answer_in(g, batch, true);
                            return;
                        }
                        platform::console(name + " RESPONSE: " + answer.body);
                        // An empty answer means there is no correction for this file, which is
                        // kept and not counted as a failure. The test has to come before
                        // corrected_file_acceptable, which refuses empty answers.
                        if (answer.status == 200 && answer.body.empty()) {
                            batch_answer_in(g, batch, false);
                            return;
                        }
                        std::string why;
                        // The write is tried only after the answer is accepted. An accepted answer
                        // leaves why empty, which is how the message below tells a failed write
                        // from a refusal.
                        bool replaced = corrected_file_acceptable(g, name, answer, why) &&
                                        platform::Files(g.pf).write(name, answer.body);
                        if (!replaced)
                            platform::console(name + " kept: " + (why.empty() ? "the write failed" : why));
                        batch_answer_in(g, batch, !replaced);
                    });
}

} // namespace

std::vector<std::string> debug_upload_files(const Game& g) {
    platform::Files files(g.pf);
    std::vector<std::string> names;
    // Whatever stands under a name counts as there: a folder or a FIFO is refused when it is read,
    // and the level files after it are still sent.
    for (int level = 1; level_file_present(g, level); ++level) names.push_back(level_file_name(g, level));
    for (std::string& name : trailing_files(g))
        if (files.entry(name) != platform::Entry::none) names.push_back(std::move(name));
    return names;
}

// Gives 21 + 3 = 24 names without looking at the disk, so a file missing on this device can still
// be fetched.
std::vector<std::string> debug_download_files(const Game& g) {
    std::vector<std::string> names;
    for (int level = 1; level <= debug_download_levels; ++level) names.push_back(level_file_name(g, level));
    for (std::string& name : trailing_files(g)) names.push_back(std::move(name));
    return names;
}

std::string debug_upload_body(std::string_view uid, std::string_view name, std::string_view text) {
    std::string body = "uid=";
    body.append(uid).append("&keya=").append(name).append("&data=").append(text);
    return body;
}

std::string debug_url(const Game& g, std::string_view path) {
    // Trailing slashes are cut so that exactly one stands before the path, whether the setting
    // ends in none, one or several.
    std::string base = g.debug_transfer.server;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + "/" + std::string(path);
}

// The checks run from the cheapest to the full parse, and the first that fails writes why. On
// success why is left as it came.
bool corrected_file_acceptable(const Game& g, std::string_view name, const platform::HttpResponse& answer,
                               std::string& why) {
    if (!answer.ok) {
        why = answer.error;
        return false;
    }
    if (answer.status != 200) {
        why = "status " + std::to_string(answer.status);
        return false;
    }
    if (answer.body.empty()) {
        why = "an empty answer";
        return false;
    }
    if (answer.body.size() > debug_answer_limit) {
        why = "larger than " + std::to_string(debug_answer_limit) + " bytes";
        return false;
    }
    // The name alone decides the expected kind: every file but the sound settings, the resume
    // files included, must be a level file.
    const bool settings = name == sound_settings_file;
    const std::string_view kind = settings ? "settings|" : "level|";
    if (std::string_view(answer.body).substr(0, kind.size()) != kind) {
        why = "not a file of kind " + std::string(kind);
        return false;
    }
    // A text of the right kind must also read as a whole valid file, as the game's own reader checks
    // it, before it replaces one.
    if (settings) {
        // The values read are thrown away, so plain defaults do as the starting point; only
        // whether the text parses counts.
        SettingsRead read = read_sound_settings(answer.body, SoundSettings{});
        if (read.settings) return true;
        why = "not a valid settings file: " + read.error;
    } else {
        // The text is judged against the running game, for instance the ship's greatest life and
        // the number of levels.
        LevelRead read = read_level_file(g, answer.body);
        if (read.save) return true;
        why = "not a valid level file: " + read.error;
    }
    return false;
}

void send_debug_data(Game& g) {
    // Read first, so the batch counts only what goes out: a file that cannot be read was said on
    // the console and is no network error.
    std::vector<std::pair<std::string, std::string>> texts;
    for (const std::string& name : debug_upload_files(g)) {
        std::string error;
        std::optional<std::string> text = read_save_file(g, name, error);
        if (!text) {
            if (!error.empty()) platform::console(name + ": " + error + "; it is not sent");
            continue;
        }
        texts.emplace_back(name, std::move(*text));
    }
    unsigned batch = open_batch(g, true, texts.size());
    for (const auto& [name, text] : texts) {
        http_of(g).post(debug_url(g, debug_upload_path),
                        debug_upload_body(g.pf.device().unique_id, name, text),
                        [&g, batch](const platform::HttpResponse& answer) {
                            if (!answer.ok) {
                                platform::console("Network error!");
                                platform::console(answer.error);
                            } else {
                                platform::console("RESPONSE: " + answer.body);
                            }
                            batch_answer_in(g, batch, !answer.ok || answer.status != 200);
                        });
    }
    // Nothing to send: nothing can fail.
    if (texts.empty()) batch_answer_in(g, batch, false);
}

// Works in two stages: a single probe, then, if it brings any text, the batch of all files. The
// probe belongs to no batch and so shows its own alerts.
void rewrite_data(Game& g) {
    show_alert(g, debug_download_message);
    http_of(g).post(debug_url(g, debug_download_path), "keya=" + std::string(debug_probe_file),
                    [&g](const platform::HttpResponse& answer) {
                        if (!answer.ok || answer.status != 200) {
                            platform::console("Network error!");
                            platform::console(answer.ok ? "status " + std::to_string(answer.status)
                                                        : answer.error);
                            show_alert(g, debug_network_error_message);
                            return;
                        }
                        // The probe's text is never stored; the batch asks for the sound settings
                        // again and checks that answer before writing it.
                        if (answer.body.empty()) {
                            show_alert(g, debug_no_data_message);
                            return;
                        }
                        std::vector<std::string> names = debug_download_files(g);
                        unsigned batch = open_batch(g, false, names.size());
                        for (const std::string& name : names) request_corrected_file(g, batch, name);
                    });
}

} // namespace game
