// Fuzz target for the save readers: any bytes go through the typed text reader, which must agree
// with a plain second reading of the format's rules, and through the level-file and settings checks,
// which must never crash and must only pass what they promise to pass.
#include "core/Game.hpp"
#include "saves/Savegame.hpp"
#include "saves/Typed_text.hpp"
#include "support/HeadlessPlatform.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The rules once more, written apart from the reader: cut at a character, keep non-empty pieces.
std::vector<std::string> cut(std::string_view text, char sep) {
    std::vector<std::string> out;
    std::string piece;
    for (char c : text) {
        if (c == sep) {
            // Empty pieces vanish instead of holding a place: "a||b" gives a and b, and "||" gives
            // nothing.
            if (!piece.empty()) out.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) out.push_back(piece);
    return out;
}

// Anything missing, unknown or malformed becomes the default TypedValue. "z+12.5" is cut into "z"
// and "12.5" and yields the number 12.5.
game::TypedValue reference_value(const std::optional<std::string>& typed) {
    if (!typed) return {};
    auto q = cut(*typed, '+');
    // "s+" has only one piece and gives the default value. Pieces after the second are ignored, so
    // "s+a+b" reads as "a".
    if (q.empty() || q.size() < 2) return {};
    const std::string& letter = q[0];
    const std::string& body = q[1];
    if (letter == "s") return body;
    if (letter == "b") {
        if (body == "true") return true;
        if (body == "false") return false;
        return {};
    }
    if (letter == "z") {
        // Checked before strtod, which would also take hex, "inf" and "nan". An exponent with a
        // plus sign cannot pass: "z+1e+5" is cut at the plus and leaves "1e".
        static const std::regex number(R"(-?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eE]-?[0-9]+)?)");
        if (!std::regex_match(body, number)) return {};
        // strtod sets errno on a range error but does not clear it on success, so an old ERANGE
        // would reject a good number.
        errno = 0;
        char* end = nullptr;
        const double v = std::strtod(body.c_str(), &end);
        if (errno == ERANGE || !std::isfinite(v)) return {};
        return v;
    }
    return {};
}

// How many leading items of a chunk are plain text, not key=value pairs. The reader and the check
// below both use it, so they split chunks alike.
std::size_t heads_of(std::string_view section) {
    if (section == "tower") return 2;
    if (section == "spells_bought" || section == "spelleffects") return 1;
    return 0;
}

bool same(const game::TypedValue& a, const game::TypedValue& b) {
    // The held types must match first, which also makes the std::get below unable to throw.
    if (a.index() != b.index()) return false;
    if (const double* x = std::get_if<double>(&a)) return *x == std::get<double>(b);
    return a == b;
}

void check_reader(std::string_view text) {
    const game::TypedText typed = game::read_typed_text(text, heads_of);
    const auto& got = typed.sections;
    std::optional<std::string> first_cut;
    auto pieces = cut(text, '|');
    std::size_t s = 0;
    for (std::size_t p = 1; p < pieces.size(); ++p) {
        auto parts = cut(pieces[p], '#');
        if (parts.empty()) continue;
        if (s >= got.size() || got[s].name != parts[0]) std::abort();
        const std::size_t h = heads_of(parts[0]);
        if (got[s].chunks.size() != parts.size() - 1) std::abort();
        for (std::size_t c = 1; c < parts.size(); ++c) {
            const game::TypedChunk& chunk = got[s].chunks[c - 1];
            auto items = cut(parts[c], ',');
            // A chunk is whole when its last item, as every item, is followed by ",".
            if (!first_cut && parts[c].back() != ',') first_cut = items.back();
            std::size_t heads = 0, n = 0;
            for (std::size_t i = 0; i < items.size(); ++i) {
                if (i < h) {
                    if (heads >= chunk.heads.size() || chunk.heads[heads++] != items[i]) std::abort();
                    continue;
                }
                auto kv = cut(items[i], '=');
                std::optional<std::string> k, v;
                if (!kv.empty()) k = kv[0];
                if (kv.size() > 1) v = kv[1];
                if (n >= chunk.items.size()) std::abort();
                if (!same(chunk.items[n].key, reference_value(k)) ||
                    !same(chunk.items[n].value, reference_value(v)))
                    std::abort();
                ++n;
            }
            if (heads != chunk.heads.size() || n != chunk.items.size()) std::abort();
        }
        ++s;
    }
    if (s != got.size()) std::abort();
    if (typed.cut_item != first_cut) std::abort();
}

struct Harness {
    // Must stay before game, whose initialiser uses it; members are built in declaration order.
    testing_support::HeadlessPlatform platform;
    game::Game game{platform.get()};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness* h = new Harness;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check_reader(text);

    const game::LevelRead level = game::read_level_file(h->game, text);
    if (level.save) {
        // What passes is playable: a level of the campaign, towers on slots with whole steps.
        const game::LevelSave& s = *level.save;
        if (s.current_level < 1 || s.current_level > game::level_count(h->game)) std::abort();
        if (!std::isfinite(s.money) || !std::isfinite(s.life) || s.life < 0) std::abort();
        for (const game::SavedTower& t : s.towers) {
            if (t.slot < 1 || t.slot > game::max_towers) std::abort();
            // A text that passes is the name the game gives that type: no file of the save's choosing.
            const std::optional<game::Tower> built = game::make_tower(h->game, t.ttype);
            if (!built) std::abort();
            for (const auto& [name, value] : t.fields) {
                if (std::holds_alternative<std::string>(value) &&
                    game::get_tower_field(*built, name) != value)
                    std::abort();
                const double* d = std::get_if<double>(&value);
                if (d && !std::isfinite(*d)) std::abort();
                if (d && name.rfind("ability", 0) == 0 && (*d < 0 || *d > 5 || std::floor(*d) != *d))
                    std::abort();
            }
        }
    } else if (level.error.empty()) {
        std::abort(); // a refusal always says why
    }

    const game::SettingsRead settings = game::read_sound_settings(text, {});
    if (settings.settings) {
        const game::SoundSettings& s = *settings.settings;
        for (double v : {s.sound_volume_effects, s.sound_volume_music, s.particle_performance})
            if (!(v >= 0 && v <= 1)) std::abort();
    }
    return 0;
}
