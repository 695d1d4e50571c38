// Things that are no plain file, put under a save file's name: a FIFO (which a blocking open waits
// on for ever), a link to /dev/zero (which never ends), a folder, and links that cannot be followed
// (one to nothing, one to itself), which a plain test for a file takes for no name at all.
#pragma once

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace testing_support {

enum class OddKind { fifo, zero_link, folder, dangling_link, link_loop };

inline constexpr OddKind odd_kinds[] = {OddKind::fifo, OddKind::zero_link, OddKind::folder,
                                        OddKind::dangling_link, OddKind::link_loop};

inline const char* odd_kind_name(OddKind k) {
    switch (k) {
    case OddKind::fifo:
        return "a FIFO";
    case OddKind::zero_link:
        return "a link to /dev/zero";
    case OddKind::folder:
        return "a folder";
    case OddKind::dangling_link:
        return "a link that leads nowhere";
    case OddKind::link_loop:
        return "a link to itself";
    }
    return "";
}

// False when the thing could not be made.
inline bool make_odd_file(const std::string& path, OddKind k) {
    switch (k) {
    case OddKind::fifo:
        return ::mkfifo(path.c_str(), 0644) == 0;
    case OddKind::zero_link:
        return ::symlink("/dev/zero", path.c_str()) == 0;
    case OddKind::folder:
        return ::mkdir(path.c_str(), 0755) == 0;
    case OddKind::dangling_link:
        return ::symlink((path + ".gone").c_str(), path.c_str()) == 0;
    case OddKind::link_loop:
        return ::symlink(path.c_str(), path.c_str()) == 0;
    }
    return false;
}

// The thing is still there as it was made: nothing was written over it.
inline bool odd_file_still_there(const std::string& path, OddKind k) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return false;
    switch (k) {
    case OddKind::fifo:
        return S_ISFIFO(st.st_mode);
    case OddKind::zero_link:
    case OddKind::dangling_link:
    case OddKind::link_loop:
        return S_ISLNK(st.st_mode);
    case OddKind::folder:
        return S_ISDIR(st.st_mode);
    }
    return false;
}

} // namespace testing_support
