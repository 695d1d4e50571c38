// The console's output cut into its lines, for tests that hold a fault to "one line" or "no line".
// Header only: it needs nothing of the fixture.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

// The non-empty lines of out, in their order.
inline std::vector<std::string> lines_of(const std::string& out) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < out.size()) {
        std::size_t at = out.find('\n', from);
        if (at == std::string::npos) at = out.size();
        if (at > from) lines.push_back(out.substr(from, at - from));
        from = at + 1;
    }
    return lines;
}

} // namespace testing_support
