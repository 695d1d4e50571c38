// The typed text reader and writer: cutting at the separators, strict number text, type prefixes.
#include "saves/Typed_text.hpp"

#include "platform/Console.hpp"
#include "platform/Strings.hpp"

#include <charconv>
#include <cmath>

namespace game {

namespace {

// A plain range test gives the same answer under any locale and takes negative char values, which
// std::isdigit may not be given.
bool digit(char c) {
    return c >= '0' && c <= '9';
}

// Whether text has the shape -?(D+(.D*)?|.D+)([eE]-?D+)?, the whole of it.
bool number_shape(std::string_view t) {
    std::size_t i = 0;
    const std::size_t n = t.size();
    if (i < n && t[i] == '-') ++i;
    std::size_t int_digits = 0, frac_digits = 0;
    while (i < n && digit(t[i])) ++i, ++int_digits;
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && digit(t[i])) ++i, ++frac_digits;
    }
    // At least one side of the point needs a digit: "5." and ".5" pass, while "", "-" and "." end
    // here.
    if (int_digits == 0 && frac_digits == 0) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        // Only a minus is taken before the exponent, so "1e+5" stops at the plus with no exponent
        // digits and is refused.
        if (i < n && t[i] == '-') ++i;
        std::size_t exp_digits = 0;
        while (i < n && digit(t[i])) ++i, ++exp_digits;
        if (exp_digits == 0) return false;
    }
    // Leftover characters refuse the text: "0x10" stops after its first 0 with i at 1 and n at 4.
    return i == n;
}

} // namespace

std::optional<double> parse_number(std::string_view text) {
    if (!number_shape(text)) return std::nullopt;
    double value = 0;
    // from_chars alone would take "inf" and "nan" and stop early on "1e"; the shape check has ruled
    // those out, so only the range is left to it.
    auto res = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The letter has to match exactly, so "S" or "zz" gives none. An empty text under "s" would give
// an empty string here, not none.
TypedValue convert_var(std::string_view letter, std::optional<std::string_view> text) {
    if (!text) return {};
    if (letter == "s") return std::string(*text);
    if (letter == "z") {
        if (auto n = parse_number(*text)) return *n;
        return {};
    }
    if (letter == "b") {
        if (*text == "true") return true;
        if (*text == "false") return false;
        return {};
    }
    return {};
}

TypedValue convert_typed(std::optional<std::string_view> typed) {
    if (!typed) return {};
    // q owns the pieces that body and the letter only view, so it has to outlive the convert_var
    // call. The result holds its own copy of a text.
    std::vector<std::string> q = platform::split(*typed, "+");
    if (q.empty()) return {};
    std::optional<std::string_view> body;
    // With empty pieces dropped, "s+" leaves only the letter, body stays unset and the result is
    // none. An empty string that was written therefore does not come back as one.
    if (q.size() > 1) body = q[1];
    return convert_var(q[0], body);
}

TypedText read_typed_text(std::string_view text, const HeadCount& heads) {
    TypedText out;
    std::vector<std::string> pieces = platform::split(text, "|");
    for (std::size_t p = 1; p < pieces.size(); ++p) {
        std::vector<std::string> s = platform::split(pieces[p], "#");
        if (s.empty()) continue;
        TypedSection section;
        section.name = s[0];
        const std::size_t h = heads ? heads(section.name) : 0;
        for (std::size_t c = 1; c < s.size(); ++c) {
            std::vector<std::string> items = platform::split(s[c], ",");
            TypedChunk chunk;
            if (!out.cut_item && s[c].back() != ',' && !items.empty()) out.cut_item = items.back();
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (i < h) {
                    chunk.heads.push_back(items[i]);
                    continue;
                }
                std::vector<std::string> kv = platform::split(items[i], "=");
                TypedItem item;
                item.text = items[i];
                if (!kv.empty()) item.key = convert_typed(kv[0]);
                if (kv.size() > 1) item.value = convert_typed(kv[1]);
                chunk.items.push_back(std::move(item));
            }
            section.chunks.push_back(std::move(chunk));
        }
        out.sections.push_back(std::move(section));
    }
    return out;
}

std::optional<std::string_view> get_type(const TypedValue& value) {
    if (std::holds_alternative<std::string>(value)) return "s+";
    if (std::holds_alternative<double>(value)) return "z+";
    if (std::holds_alternative<bool>(value)) return "b+";
    return std::nullopt;
}

std::string typed_text(const TypedValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return "s+" + *s;
    if (const auto* d = std::get_if<double>(&value)) return "z+" + platform::number_text(*d);
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "b+true" : "b+false";
    return {};
}

std::string typed_item(std::string_view key, const TypedValue& value) {
    // Only a none value gives an empty text, as the others have at least their prefix. Nothing is
    // escaped, so a separator inside the key or a text value would cut the item differently on
    // reading.
    std::string v = typed_text(value);
    if (v.empty()) return {};
    return "s+" + std::string(key) + "=" + v + ",";
}

std::string describe(const TypedValue& value) {
    std::string t = typed_text(value);
    return t.empty() ? "none" : t;
}

} // namespace game
