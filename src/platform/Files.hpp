// Files in the documents folder (read, write, remove, exists, list) and the read-only resource
// folder. Writing replaces a file atomically, so a crash or a full disk leaves the old file whole.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Platform;

enum class Folder { documents, resources };

// What stands at a name: nothing, a plain file, or something no reader opens (a folder, a FIFO, a
// device, a link to one of these, or a link that leads nowhere or round in a loop).
enum class Entry { none, file, other };

// The most a read holds unless the caller asks for less.
inline constexpr std::size_t read_limit = 16 * 1024 * 1024;

class Files {
  public:
    Files(std::string documents_dir, std::string resource_dir);
    // The folders of the platform's configuration.
    explicit Files(const Platform& platform);

    // Names are relative paths inside the folder ("slot1.txt", "debug/slot1Level3.txt"); an
    // absolute name or one that climbs out with ".." is refused. No call throws: failures answer
    // false or none, with one console line unless the file is simply missing.
    // Only a plain file is read, and only its first `limit` + 1 bytes (a limit above read_limit
    // counts as read_limit), so a caller can tell a file above its limit without holding more of it; anything
    // else at the name is refused with one console line, without being opened in a way that could wait for a
    // writer.
    std::optional<std::string> read(std::string_view name, Folder folder = Folder::documents,
                                    std::size_t limit = read_limit) const;
    // A plain file is there.
    bool exists(std::string_view name, Folder folder = Folder::documents) const;
    Entry entry(std::string_view name, Folder folder = Folder::documents) const;
    // The file names (not folders) directly inside a subfolder, sorted; empty when it is missing.
    std::vector<std::string> list(std::string_view subfolder = {}, Folder folder = Folder::documents) const;

    // Documents only. The content goes to a temporary file beside the target, is flushed to disk,
    // and then renamed over the target; on any failure what stood there is untouched, and the one
    // console line says what that is (the old file, nothing, a folder).
    bool write(std::string_view name, std::string_view content);
    // False when the file was not there or could not be removed.
    bool remove(std::string_view name);

    // The full path of a name, or empty when the name is refused.
    std::string path(std::string_view name, Folder folder = Folder::documents) const;
    const std::string& documents_dir() const { return documents_; }
    const std::string& resource_dir() const { return resources_; }

  private:
    std::string documents_;
    std::string resources_;
    unsigned temp_counter_ = 0;
};

// Whether a relative name stays inside its folder.
bool safe_relative_name(std::string_view name);

} // namespace platform
