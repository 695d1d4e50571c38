// The documents and resource folders over POSIX calls; the atomic replace is temp file, write,
// fsync, rename, then fsync of the folder so the rename itself survives a power cut.
#include "platform/Files.hpp"

#include "platform/Console.hpp"
#include "platform/Platform.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Reads, lists, replaces and removes files under two base folders, addressed by relative names.
// Every name goes through path, which returns an empty string for one it refuses, and callers must
// test for that before touching the disk. Reading, checking and listing work in either folder,
// while write and remove act on the documents folder only. Failures come back as false or none;
// refused names and system errors in read, write and remove also put a line on the console, but a
// file that does not exist stays silent.
std::string errno_text() {
    return std::strerror(errno);
}

// One write call may take only part of the data, so the loop goes on from where it stopped. An
// interrupted call is repeated, and empty content succeeds without a call.
bool write_all(int fd, std::string_view content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= std::size_t(n);
    }
    return true;
}

// What a failed replace leaves under the name, said as it is.
std::string left_standing(const std::string& full) {
    struct stat st;
    if (::lstat(full.c_str(), &st) != 0) return "no file is there";
    if (S_ISREG(st.st_mode)) return "the old file is kept";
    if (S_ISDIR(st.st_mode)) return "a folder stands under that name and is left as it is";
    return "what stands under that name, no plain file, is left as it is";
}

// Works as best it can: the caller has already replaced the file, so a failure here is not
// reported.
void sync_folder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

// Checks each part between slashes, so save/slot1 passes while save//slot1 and ../slot1 do not.
// Dots inside a part, as in a..b, are allowed. A zero byte is refused because the system calls
// would end the name there.
bool safe_relative_name(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    std::size_t from = 0;
    // The test is <= so that a trailing slash is seen: for a/ the last round starts at 2, the
    // length, and finds an empty part.
    while (from <= name.size()) {
        std::size_t at = name.find('/', from);
        if (at == std::string_view::npos) at = name.size();
        std::string_view part = name.substr(from, at - from);
        if (part.empty() || part == "." || part == "..") return false;
        from = at + 1;
    }
    return true;
}

Files::Files(std::string documents_dir, std::string resource_dir)
    : documents_(std::move(documents_dir)), resources_(std::move(resource_dir)) {}

Files::Files(const Platform& platform)
    : Files(platform.config().documents_dir, platform.config().resource_dir) {}

std::string Files::path(std::string_view name, Folder folder) const {
    if (!safe_relative_name(name)) return {};
    const std::string& base = folder == Folder::documents ? documents_ : resources_;
    std::string full = base;
    // An empty base gets no slash, which leaves the path relative to the working directory instead
    // of the root.
    if (!full.empty() && full.back() != '/') full += '/';
    full += name;
    return full;
}

std::optional<std::string> Files::read(std::string_view name, Folder folder, std::size_t limit) const {
    std::string full = path(name, folder);
    if (full.empty()) {
        console("Refused to read the file \"" + std::string(name) + "\": not a plain relative name");
        return std::nullopt;
    }
    // A FIFO would wait for a writer and a device would never end: only a plain file is opened,
    // and not blocking, in case the name changes between the look and the open.
    struct stat st;
    if (::stat(full.c_str(), &st) != 0) {
        // Under a folder that is no folder (a documents folder that could not be made) there is
        // simply no file; a link that leads nowhere is there, and said.
        if (errno == ENOENT && ::lstat(full.c_str(), &st) == 0)
            console("Refused to read " + full + ": a link that leads nowhere");
        else if (errno != ENOENT && errno != ENOTDIR)
            console("Could not open " + full + ": " + errno_text());
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        console("Refused to read " + full + ": not a plain file");
        return std::nullopt;
    }
    int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno != ENOENT) console("Could not open " + full + ": " + errno_text());
        return std::nullopt;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        console("Refused to read " + full + ": not a plain file");
        ::close(fd);
        return std::nullopt;
    }
    std::string content;
    // No read holds more than read_limit, so limit + 1 cannot wrap round to nothing.
    const std::size_t most = std::min(limit, read_limit) + 1;
    char buffer[16384];
    while (content.size() < most) {
        ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, most - content.size()));
        if (n < 0) {
            if (errno == EINTR) continue;
            console("Could not read " + full + ": " + errno_text());
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        content.append(buffer, std::size_t(n));
    }
    ::close(fd);
    return content;
}

bool Files::exists(std::string_view name, Folder folder) const {
    return entry(name, folder) == Entry::file;
}

Entry Files::entry(std::string_view name, Folder folder) const {
    std::string full = path(name, folder);
    struct stat st;
    if (full.empty()) return Entry::none;
    // A link that cannot be followed is still a name taken.
    if (::stat(full.c_str(), &st) != 0) return ::lstat(full.c_str(), &st) == 0 ? Entry::other : Entry::none;
    return S_ISREG(st.st_mode) ? Entry::file : Entry::other;
}

std::vector<std::string> Files::list(std::string_view subfolder, Folder folder) const {
    std::vector<std::string> names;
    std::string dir;
    if (subfolder.empty()) {
        dir = folder == Folder::documents ? documents_ : resources_;
    } else {
        dir = path(subfolder, folder);
        if (dir.empty()) return names;
    }
    std::error_code ec;
    // With the error code, a folder that cannot be opened yields no entries and so an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified; sorting gives callers the same order each time.
    std::sort(names.begin(), names.end());
    return names;
}

bool Files::write(std::string_view name, std::string_view content) {
    std::string full = path(name, Folder::documents);
    if (full.empty()) {
        console("Refused to write the file \"" + std::string(name) + "\": not a plain relative name");
        return false;
    }
    std::string folder = full.substr(0, full.rfind('/'));
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        console("Could not write " + full + ": the folder " + folder + " cannot be made: " + ec.message());
        return false;
    }

    // Beside the target (a rename across file systems is not atomic); unique per process and write.
    std::string temp = full + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(temp_counter_++);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        console("Could not write " + full + ": " + errno_text());
        return false;
    }
    bool ok = write_all(fd, content);
    if (ok) ok = ::fsync(fd) == 0;
    std::string failure = ok ? std::string() : errno_text();
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno_text();
    }
    if (ok && ::rename(temp.c_str(), full.c_str()) != 0) {
        ok = false;
        failure = errno_text();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        console("Could not write " + full + ": " + failure + "; " + left_standing(full));
        return false;
    }
    sync_folder(folder);
    return true;
}

// True only when a file was actually removed; a missing file gives false without a console line.
bool Files::remove(std::string_view name) {
    std::string full = path(name, Folder::documents);
    if (full.empty()) {
        console("Refused to remove the file \"" + std::string(name) + "\": not a plain relative name");
        return false;
    }
    if (::unlink(full.c_str()) != 0) {
        if (errno != ENOENT) console("Could not remove " + full + ": " + errno_text());
        return false;
    }
    return true;
}

} // namespace platform
