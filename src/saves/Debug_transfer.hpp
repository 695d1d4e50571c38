// Sending the save files to a debug server and fetching corrected ones from it. Only the two debug
// buttons of the load menu reach this. An answer replaces a file only when it came with status 200,
// is small enough, is of the file's own kind and reads as a valid file; file names always come from
// our own list, never from an answer.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Http;
struct HttpResponse;
} // namespace platform

namespace game {

struct Game;

inline constexpr std::string_view debug_alert_title = "Data transmission..";
inline constexpr std::string_view debug_sent_message = "Debug data successfully sent ";
inline constexpr std::string_view debug_download_message = "Starting download ";
inline constexpr std::string_view debug_no_data_message = "No corrected data available";
inline constexpr std::string_view debug_network_error_message = "Network error! ";
inline constexpr std::string_view debug_upload_path = "debug_handle.php";
inline constexpr std::string_view debug_download_path = "debug_get.php";
// The probe asks for this file; its answer only says whether the server holds anything.
inline constexpr std::string_view debug_probe_file = "sound_settings.txt";
inline constexpr int debug_download_levels = 21;
// Our save files stay far below this; a larger answer is not one of them.
inline constexpr std::size_t debug_answer_limit = 64 * 1024;

// One send or one download: its requests still out and whether any of them went wrong.
struct DebugBatch {
    std::size_t outstanding = 0;
    bool failed = false;
    bool upload = false;
};

struct DebugTransfer {
    // Scheme and host of the debug server, a build setting (MOTHERSHIP_DEBUG_SERVER); empty: none,
    // and every request then fails as a network error. Only https, or http to this machine.
    std::string server;
    std::unique_ptr<platform::Http> http; // made when first asked
    std::map<unsigned, DebugBatch> batches;
    unsigned next_batch = 1;

    DebugTransfer();
    ~DebugTransfer();
};

// The files an upload sends, in order: the level files from level 1 up to the first missing one,
// then the resume file, "resume.txt" and the sound settings, each only when present.
std::vector<std::string> debug_upload_files(const Game& g);
// Every file a download asks for: the level files of levels 1 to 21, the resume file,
// "resume.txt" and the sound settings.
std::vector<std::string> debug_download_files(const Game& g);
// "uid=" + id + "&keya=" + name + "&data=" + text, nothing encoded.
std::string debug_upload_body(std::string_view uid, std::string_view name, std::string_view text);
// The server's address with the path appended.
std::string debug_url(const Game& g, std::string_view path);

// Whether an answer for the named file may replace it; why holds the reason when not.
bool corrected_file_acceptable(const Game& g, std::string_view name, const platform::HttpResponse& answer,
                               std::string& why);

// Tap handler of "Send debug data".
void send_debug_data(Game& g);
// Tap handler of "Load corrected data".
void rewrite_data(Game& g);

} // namespace game
