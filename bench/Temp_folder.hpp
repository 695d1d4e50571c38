// A folder of the bench's own under the system's temporary folder, named by the process id, that
// goes with everything in it when the object does (a function-local static: at the bench's exit).
#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace bench_support {

class TempFolder {
  public:
    explicit TempFolder(const std::string& name)
        : path_((std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()))).string()) {
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

} // namespace bench_support
