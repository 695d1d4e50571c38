// Text helpers the save format leans on: cutting a text at every occurrence of a separator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The non-empty pieces of text between occurrences of separator (a literal string), in order.
// An empty separator cuts nothing: the whole text is the one piece (none when the text is empty).
std::vector<std::string> split(std::string_view text, std::string_view separator);

} // namespace platform
