// The typed text of every save file: sections cut at "|", chunks at "#", items at ",", key and value
// at "=", type letter and text at "+". The reader here only cuts and converts; what a file means,
// and whether it is acceptable, is decided by the file's own reader in Savegame.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

// A converted text: none (no prefix, an unknown letter, no number, an empty text), a text, a number
// or a truth value.
using TypedValue = std::variant<std::monostate, std::string, double, bool>;

// The number a text spells, strictly: -?(D+(.D*)?|.D+)([eE]-?D+)? with the whole text used and a
// finite result. None for "inf", "nan", hex, blanks, "1e", "1e-" and overflow such as "1e999".
std::optional<double> parse_number(std::string_view text);

// "s" gives the text, "z" the number, "b" true or false; none for anything else or no text.
TypedValue convert_var(std::string_view letter, std::optional<std::string_view> text);
// A typed text as it stands in a file ("z+250"): cut at "+", the first piece the letter, the second
// the text (any further pieces are dropped, so "z+1e+19" reads "1e", no number).
TypedValue convert_typed(std::optional<std::string_view> typed);

struct TypedItem {
    TypedValue key;
    TypedValue value;
    std::string text; // the item as it stood, for the console line that rejects it
};

struct TypedChunk {
    std::vector<std::string> heads; // untyped leading items (a tower type and slot, a technology id)
    std::vector<TypedItem> items;
};

struct TypedSection {
    std::string name;
    std::vector<TypedChunk> chunks;
};

// How many untyped heads the chunks of a section of that name begin with.
using HeadCount = std::function<std::size_t(std::string_view section)>;

struct TypedText {
    std::vector<TypedSection> sections;
    // Every item, the last one of a chunk too, is followed by ",": the first chunk that ends
    // otherwise, in any section, was cut inside its last item, whose number may have lost digits.
    // That item as it stood; none when every chunk is whole.
    std::optional<std::string> cut_item;
};

// Every section after the first piece (the file kind, never checked), in file order. Empty pieces
// are dropped at every level, so "||", "##" and ",," change nothing.
TypedText read_typed_text(std::string_view text, const HeadCount& heads);

// The prefix of a value's type ("s+", "z+", "b+"), or none.
std::optional<std::string_view> get_type(const TypedValue& value);
// prefix + text of the value ("z+0.7", "b+true"); empty for none.
std::string typed_text(const TypedValue& value);
// "s+" + key + "=" + the typed value + ","; empty when the value has no prefix.
std::string typed_item(std::string_view key, const TypedValue& value);

// A value as one line of a message: "z+250", "none".
std::string describe(const TypedValue& value);

} // namespace game
