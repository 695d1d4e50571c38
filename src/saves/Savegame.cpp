// The save files over the typed text: the sound settings, writing a level's start state, reading it
// back into a checked staging copy, applying that copy, and deleting the level files.
#include "saves/Savegame.hpp"

#include "campaign/Levels.hpp"
#include "core/Game.hpp"
#include "core/Tower_Data.hpp"
#include "core/Tower_fire.hpp"
#include "core/Tower_types.hpp"
#include "platform/Console.hpp"
#include "platform/Files.hpp"
#include "saves/Typed_text.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <set>
#include <type_traits>

namespace game {

namespace {

// An editor's trailing line break would otherwise spoil the last value ("b+true\n").
std::string_view trim_end(std::string_view text) {
    // The empty test comes first because back() must not be called on an empty view; a text of
    // nothing but blanks ends up empty.
    while (!text.empty() &&
           (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Null when the key is not text. The pointer leads into the item, so it holds only while the item
// lives.
const std::string* key_text(const TypedItem& item) {
    return std::get_if<std::string>(&item.key);
}

// A file's own text in a console line: a control byte would break the one line or drive the
// terminal, so it is shown as \xNN.
std::string shown(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7f) {
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 0xf];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string bad_item(const TypedItem& item, std::string_view why) {
    return "the item " + shown(item.text) + " " + std::string(why);
}

// An item whose key the reader does not handle is passed over, and said once.
void ignore_item(std::vector<std::string>& ignored, const TypedItem& item, std::string_view names_no) {
    ignored.push_back(bad_item(item, names_no) + "; it is ignored");
}

// The file was cut inside an item; none when every chunk is whole.
std::string cut_short(const TypedText& typed) {
    if (!typed.cut_item) return {};
    return "the item " + shown(*typed.cut_item) + " is cut short: no \",\" follows it";
}

// Whether any section has one of the names.
bool has_section(const TypedText& typed, std::initializer_list<std::string_view> names) {
    return std::any_of(typed.sections.begin(), typed.sections.end(), [&](const TypedSection& s) {
        return std::find(names.begin(), names.end(), s.name) != names.end();
    });
}

// A slot head: the plain whole number 1 to 8 as the writer puts it.
std::optional<int> slot_head(std::string_view text) {
    // Length and digits are checked before std::stoi, which throws on text without digits and on
    // numbers too large for an int. "9" and "12" get past these tests and fail on the range.
    if (text.empty() || text.size() > 2) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    const int slot = std::stoi(std::string(text));
    if (slot < 1 || slot > max_towers) return std::nullopt;
    return slot;
}

// None for a value that is neither text, number nor truth value; the caller decides whether that
// is an error.
std::optional<TowerScalar> as_tower_scalar(const TypedValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return TowerScalar(*s);
    if (const auto* d = std::get_if<double>(&v)) return TowerScalar(*d);
    if (const auto* b = std::get_if<bool>(&v)) return TowerScalar(*b);
    return std::nullopt;
}

TypedValue as_typed(const TowerScalar& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* d = std::get_if<double>(&v)) return *d;
    // Throws if the value is not a bool, so a further kind of TowerScalar would need its own
    // branch above.
    return std::get<bool>(v);
}

// The fields a file may give a tower of that type: those its build record has, the image point a
// rebuilt tower keeps, and the multiplier a laser gains when it first fires.
std::set<std::string, std::less<>> tower_file_fields(const Tower& built) {
    // Taken from a freshly built tower, so the names accepted on reading follow the ones the
    // writer takes from saved_tower_fields.
    std::set<std::string, std::less<>> names;
    for (const auto& [name, value] : saved_tower_fields(built)) names.insert(name);
    names.insert("image_x");
    names.insert("image_y");
    if (built.ttype == TowerType::laser) names.insert("dmg_multiply");
    return names;
}

std::size_t level_file_heads(std::string_view section) {
    // Tells the text reader how many leading parts of a chunk are plain heads and not items: type
    // and slot for a tower, the id for a technology.
    if (section == "tower") return 2;
    if (section == "spells_bought" || section == "spelleffects") return 1;
    return 0;
}

// Reads one tower chunk into the staging copy; the reason when it is refused.
std::string read_tower_chunk(const Game& g, const TypedChunk& chunk, SavedTower& out,
                             std::vector<std::string>& ignored) {
    if (chunk.heads.size() < 2) return "a tower chunk lacks its type or slot";
    // Only the five that stand on slots; a turret's kind is never saved.
    std::optional<TowerType> type = find_tower_type(chunk.heads[0]);
    if (!type || !tower_kind(*type).buildable)
        return "the tower type " + shown(chunk.heads[0]) + " is unknown";
    std::optional<Tower> built = make_tower(g, *type);
    if (!built) return "the tower type " + shown(chunk.heads[0]) + " is unknown";
    std::optional<int> slot = slot_head(chunk.heads[1]);
    if (!slot) return "the tower slot " + shown(chunk.heads[1]) + " is not 1 to 8";
    out.slot = *slot;
    out.ttype = *type;
    const std::string type_name(tower_type_name(*type));
    const auto allowed = tower_file_fields(*built);
    for (const TypedItem& item : chunk.items) {
        const std::string* key = key_text(item);
        if (!key || !allowed.count(*key)) {
            ignore_item(ignored, item, "names no field of a " + type_name);
            continue;
        }
        std::optional<TowerScalar> value = as_tower_scalar(item.value);
        if (!value) {
            // Written as 1e+19 and 1e+17, these two read back as none: such a tower has neither.
            if (out.ttype == TowerType::spelltower && (*key == "cooldown" || *key == "reload_time")) {
                out.dropped.push_back(*key);
                continue;
            }
            return bad_item(item, "has no value");
        }
        if (std::string why = tower_field_refusal(*built, *key, *value); !why.empty())
            return bad_item(item, why);
        if (*key == "ttype" && std::get<std::string>(*value) != type_name)
            return bad_item(item, "changes the tower's type");
        // A text field names a file the game opens (the firing sound, the tech tower's sheet): a
        // save may only give the name the game itself gives the type, never one of its own.
        if (std::holds_alternative<std::string>(*value) && get_tower_field(*built, *key) != value)
            return bad_item(item, "is not the " + *key + " the game gives a " + type_name);
        if (*key == "cost" && std::get<double>(*value) < 0) return bad_item(item, "is a negative price");
        out.fields.emplace_back(*key, *value);
    }
    return {};
}

// One spells_bought chunk: the fields of the entry of the head's technology.
std::string read_bought_chunk(const TypedChunk& chunk, LevelSave& save, std::vector<std::string>& ignored) {
    if (chunk.heads.empty()) return "a technology chunk lacks its id";
    std::optional<SpellId> id = spell_id_of(chunk.heads[0]);
    if (!id) return "the technology " + shown(chunk.heads[0]) + " is unknown";
    // Fields the chunk leaves out keep what a new game has.
    SpellBought entry;
    for (const SpellPrice& p : spell_prices)
        if (p.id == *id) entry = SpellBought{p.cost, p.bought, std::nullopt, std::nullopt};
    for (const TypedItem& item : chunk.items) {
        const std::string* key = key_text(item);
        bool known = false;
        std::string why;
        visit_spell_bought_fields(entry, [&](std::string_view name, auto& field) {
            if (!key || name != *key) return;
            known = true;
            using T = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<T, double>) {
                const double* d = std::get_if<double>(&item.value);
                if (!d || *d < 0)
                    why = "is not a price";
                else
                    field = *d;
            } else {
                const bool* b = std::get_if<bool>(&item.value);
                if (!b)
                    why = "is not true or false";
                else
                    field = *b;
            }
        });
        if (!known) {
            ignore_item(ignored, item, "names no field of a technology");
            continue;
        }
        if (!why.empty()) return bad_item(item, why);
    }
    save.bought[*id] = entry;
    return {};
}

// One spelleffects chunk: the time cooled and the whole cooldown, read by name.
std::string read_clock_chunk(const TypedChunk& chunk, LevelSave& save, std::vector<std::string>& ignored) {
    if (chunk.heads.empty()) return "a technology chunk lacks its id";
    std::optional<SpellId> id = spell_id_of(chunk.heads[0]);
    if (!id) return "the technology " + shown(chunk.heads[0]) + " is unknown";
    std::optional<double> delta, cooldown;
    for (const TypedItem& item : chunk.items) {
        const std::string* key = key_text(item);
        const double* d = std::get_if<double>(&item.value);
        if (!key || (*key != "delta_reload" && *key != "cooldown")) {
            ignore_item(ignored, item, "names no field of a cooldown");
            continue;
        }
        if (!d) return bad_item(item, "is not a number");
        (*key == "delta_reload" ? delta : cooldown) = *d;
    }
    save.clocks[*id].reset();
    // A clock that could not run (time in the future, no or an endless cooldown) is left ready.
    if (delta && cooldown && *delta >= 0 && *cooldown > 0 && *cooldown <= saved_cooldown_limit)
        save.clocks[*id] = SavedSpellClock{*delta, *cooldown};
    return {};
}

std::optional<double> number_value(const TypedItem& item) {
    if (const auto* d = std::get_if<double>(&item.value)) return *d;
    return std::nullopt;
}

platform::Files files_of(const Game& g) {
    return platform::Files(g.pf);
}

} // namespace

std::optional<std::string> read_save_file(const Game& g, std::string_view name, std::string& error) {
    std::optional<std::string> text = files_of(g).read(name, platform::Folder::documents, save_file_limit);
    if (!text) return std::nullopt;
    if (text->size() > save_file_limit) {
        error = "the file is more than " + std::to_string(save_file_limit) +
                " bytes, more than a save file holds";
        return std::nullopt;
    }
    return text;
}

// ---- the sound-settings file

SettingsRead read_sound_settings(std::string_view text, const SoundSettings& from) {
    SettingsRead r;
    if (text.size() > save_file_limit) {
        r.error = "the file is larger than a settings file";
        return r;
    }
    SoundSettings s = from;
    const TypedText typed = read_typed_text(trim_end(text), {});
    // The game always writes the section, even with every setting left out.
    if (!has_section(typed, {"sound"})) {
        r.error = "the file is not a settings file: it has no section \"sound\"";
        return r;
    }
    if (std::string why = cut_short(typed); !why.empty()) {
        r.error = why;
        return r;
    }
    for (const TypedSection& section : typed.sections) {
        if (section.name != "sound") continue;
        for (const TypedChunk& chunk : section.chunks) {
            for (const TypedItem& item : chunk.items) {
                const std::string* key = key_text(item);
                if (!key) continue;
                double* number = *key == "sound_volume_effects"   ? &s.sound_volume_effects
                                 : *key == "sound_volume_music"   ? &s.sound_volume_music
                                 : *key == "particle_performance" ? &s.particle_performance
                                                                  : nullptr;
                if (number) {
                    std::optional<double> v = number_value(item);
                    if (!v) {
                        r.error = bad_item(item, "is not a number");
                        return r;
                    }
                    *number = std::clamp(*v, 0.0, 1.0);
                    if (*number != *v) r.clamped.push_back(item.text);
                } else if (*key == "animation_enabled") {
                    const bool* b = std::get_if<bool>(&item.value);
                    if (!b) {
                        r.error = bad_item(item, "is not true or false");
                        return r;
                    }
                    s.animation_enabled = *b;
                }
            }
        }
    }
    r.settings = s;
    return r;
}

std::string sound_settings_text(const SoundSettings& s) {
    // "|" parts the sections and "#" the chunks, so each setting is a chunk of its own and the
    // reader has to walk them all. The text must begin with "settings|", which the debug transfer
    // compares before it accepts a file.
    return "settings|main#|sound#" + typed_item("sound_volume_effects", s.sound_volume_effects) + "#" +
           typed_item("sound_volume_music", s.sound_volume_music) + "#" +
           typed_item("particle_performance", s.particle_performance) + "#" +
           typed_item("animation_enabled", s.animation_enabled);
}

// Gathers the four values from the sound, effects and sprites parts of the game;
// load_sound_settings puts them back in the same places.
SoundSettings current_sound_settings(const Game& g) {
    SoundSettings s;
    s.sound_volume_effects = g.sound.sound_volume_effects;
    s.sound_volume_music = g.sound.sound_volume_music;
    s.particle_performance = g.effects.particle_performance;
    s.animation_enabled = g.sprites.animation_enabled;
    return s;
}

void load_sound_settings(Game& g) {
    std::string error;
    std::optional<std::string> text = read_save_file(g, sound_settings_file, error);
    SettingsRead r;
    if (text) r = read_sound_settings(*text, current_sound_settings(g));
    if (!error.empty() || (text && !r.settings)) {
        platform::console(std::string(sound_settings_file) + ": " + (error.empty() ? r.error : error) +
                          "; the default settings are used");
        return;
    }
    if (!r.settings) return; // no file: the defaults stand
    if (!r.clamped.empty()) {
        std::string items;
        for (const std::string& item : r.clamped) items += (items.empty() ? "" : ", ") + shown(item);
        platform::console(std::string(sound_settings_file) + ": " + items +
                          (r.clamped.size() == 1 ? " lies outside 0 to 1 and is held to the nearer end"
                                                 : " lie outside 0 to 1 and are held to the nearer end"));
    }
    g.sound.sound_volume_effects = r.settings->sound_volume_effects;
    g.sound.sound_volume_music = r.settings->sound_volume_music;
    g.effects.particle_performance = r.settings->particle_performance;
    g.sprites.animation_enabled = r.settings->animation_enabled;
}

bool save_sound_settings(Game& g) {
    platform::Files files = files_of(g);
    return files.write(sound_settings_file, sound_settings_text(current_sound_settings(g)));
}

// ---- level files

std::string level_file_name(const Game& g, int level) {
    // Save slot 2 and level 7 give "slot2Level7.txt"; the resume file of that slot is "slot2.txt".
    return "slot" + std::to_string(g.player.saveslot) + "Level" + std::to_string(level) + ".txt";
}

std::string resume_file_name(const Game& g) {
    return "slot" + std::to_string(g.player.saveslot) + ".txt";
}

// Writes the sections in a fixed order, though the reader finds them by name. A tower chunk is its
// type and slot, each followed by a comma, then its items, which matches the two heads
// level_file_heads announces.
std::string level_file_text(const Game& g) {
    std::string out = "level|main#|tower";
    for (const auto& [slot, tower] : g.towers) {
        // The battleship's turrets stand on 97 to 99 and are never saved.
        if (slot < 1 || slot > max_towers) continue;
        out += "#" + std::string(tower_type_name(tower.ttype)) + "," + std::to_string(slot) + ",";
        for (const auto& [name, value] : saved_tower_fields(tower)) {
            // An infinite or undefined number is left out and logged while the rest of the tower
            // is still written. On loading, the field keeps what the newly built tower has.
            if (const double* d = std::get_if<double>(&value); d && !std::isfinite(*d)) {
                platform::console("Tower field " + name + " on slot " + std::to_string(slot) +
                                  " is not a finite number; it is not saved");
                continue;
            }
            out += typed_item(name, as_typed(value));
        }
        // The slot's own position stands in when the tower has no image. Either way the point is
        // rounded up, so 103.2 is written as 104.
        platform::Vec2 at = get_slot_position(g, slot);
        if (tower.image) at = {tower.image->x(), tower.image->y()};
        out += typed_item("image_x", std::ceil(at.x));
        out += typed_item("image_y", std::ceil(at.y));
    }
    out += "|ship#" + typed_item("money", g.ship.money) + typed_item("life", g.ship.life);
    // Numbers are read back as double, so the level is written as one; the reader checks that it
    // is whole before making it an int again.
    out += "|levels#" + typed_item("current_level", static_cast<double>(g.campaign.current_level));
    out += "|player#";
    out += "|spells_bought";
    for (SpellId id : spell_order) {
        out += "#" + std::string(spell_name(id)) + ",";
        visit_spell_bought_fields(g.spells_bought[id], [&out](std::string_view name, const auto& field) {
            using T = std::decay_t<decltype(field)>;
            // An optional flag is written only when it is set either way. Left out, it reads back
            // as none, so none, false and true stay apart.
            if constexpr (std::is_same_v<T, std::optional<bool>>) {
                if (field) out += typed_item(name, *field);
            } else {
                out += typed_item(name, field);
            }
        });
    }
    out += "|spelleffects";
    for (SpellId id : spell_order) {
        // The head is written even when no clock follows; the reader takes such a chunk as a
        // technology that is ready.
        out += "#" + std::string(spell_name(id)) + ",";
        // delta_reload before cooldown: older readers take the first item as the time cooled.
        if (std::optional<SavedSpellClock> clock = saved_spell_clock(g, id))
            visit_saved_clock_fields(*clock,
                                     [&out](std::string_view name, double v) { out += typed_item(name, v); });
    }
    return out;
}

LevelRead read_level_file(const Game& g, std::string_view text) {
    LevelRead r;
    if (text.size() > save_file_limit) {
        r.error = "the file is larger than a level file";
        return r;
    }
    LevelSave save;
    std::optional<double> money, life;
    std::optional<int> level;
    std::map<int, TowerType> types_by_slot;
    // Before any item is judged: bytes of some other kind of file would otherwise be refused for
    // whatever part of a level file they happen to lack.
    if (trim_end(text).empty()) {
        r.error = "the file is empty";
        return r;
    }
    const TypedText typed = read_typed_text(trim_end(text), level_file_heads);
    if (!has_section(typed, {"tower", "ship", "levels", "player", "spells_bought", "spelleffects"})) {
        r.error = "the file is not a level save: none of a level file's sections is in it";
        return r;
    }
    if (std::string why = cut_short(typed); !why.empty()) {
        r.error = why;
        return r;
    }
    for (const TypedSection& section : typed.sections) {
        if (section.name == "tower") {
            for (const TypedChunk& chunk : section.chunks) {
                SavedTower t;
                if (std::string why = read_tower_chunk(g, chunk, t, r.ignored); !why.empty()) {
                    r.error = why;
                    return r;
                }
                types_by_slot[t.slot] = t.ttype;
                save.towers.push_back(std::move(t));
            }
        } else if (section.name == "ship") {
            for (const TypedChunk& chunk : section.chunks) {
                for (const TypedItem& item : chunk.items) {
                    const std::string* key = key_text(item);
                    std::optional<double> v = number_value(item);
                    if (!key || (*key != "money" && *key != "life")) {
                        ignore_item(r.ignored, item, "names nothing the ship keeps");
                        continue;
                    }
                    if (!v) {
                        r.error = bad_item(item, "is not a number");
                        return r;
                    }
                    if (*key == "money") {
                        if (std::fabs(*v) >= saved_money_limit) {
                            r.error = bad_item(item, "is more money than play can reach");
                            return r;
                        }
                        money = *v;
                    } else {
                        if (*v < 0 || *v > g.ship.maxlife) {
                            r.error = bad_item(item, "is not a life the ship can have");
                            return r;
                        }
                        life = *v;
                    }
                }
            }
        } else if (section.name == "levels") {
            for (const TypedChunk& chunk : section.chunks) {
                for (const TypedItem& item : chunk.items) {
                    const std::string* key = key_text(item);
                    std::optional<double> v = number_value(item);
                    if (!key || *key != "current_level") {
                        ignore_item(r.ignored, item, "names nothing the levels keep");
                        continue;
                    }
                    if (!v || std::floor(*v) != *v || *v < 1 || *v > level_count(g)) {
                        r.error = bad_item(item, "is not a level of the campaign");
                        return r;
                    }
                    level = static_cast<int>(*v);
                }
            }
        } else if (section.name == "spells_bought" || section.name == "spelleffects") {
            for (const TypedChunk& chunk : section.chunks) {
                std::string why = section.name == "spells_bought" ? read_bought_chunk(chunk, save, r.ignored)
                                                                  : read_clock_chunk(chunk, save, r.ignored);
                if (!why.empty()) {
                    r.error = why;
                    return r;
                }
            }
        }
        // "main", "player" and sections of other names are passed over.
    }
    if (!money || !life) {
        r.error = "the ship's money or life is missing";
        return r;
    }
    if (!level) {
        r.error = "the level number is missing";
        return r;
    }
    const auto tech = std::count_if(types_by_slot.begin(), types_by_slot.end(),
                                    [](const auto& e) { return e.second == TowerType::spelltower; });
    if (tech > max_spell_towers) {
        r.error = "more than " + std::to_string(max_spell_towers) + " tech towers stand";
        return r;
    }
    save.money = *money;
    save.life = *life;
    save.current_level = *level;
    r.save = std::move(save);
    return r;
}

// Without a level the resume file is written. The argument only picks the file name: the level
// stored inside is always the campaign's current one.
bool save_level(Game& g, std::optional<int> level) {
    // Past the last level nothing is written, as read_level_file would refuse such a level number
    // anyway.
    if (g.campaign.current_level > level_count(g)) return false;
    const std::string name = level ? level_file_name(g, *level) : resume_file_name(g);
    platform::Files files = files_of(g);
    return files.write(name, level_file_text(g));
}

bool level_file_exists(const Game& g, int level) {
    return files_of(g).exists(level_file_name(g, level));
}

bool level_file_present(const Game& g, int level) {
    return files_of(g).entry(level_file_name(g, level)) != platform::Entry::none;
}

bool level_file_valid(const Game& g, int level) {
    const std::string name = level_file_name(g, level);
    std::string error;
    std::optional<std::string> text = read_save_file(g, name, error);
    if (text) {
        // The whole file is read and checked and the result thrown away; load_level reads it again
        // when the level is chosen. A missing file gives false without a message.
        LevelRead r = read_level_file(g, *text);
        if (r.save) return true;
        error = r.error;
    }
    if (!error.empty()) platform::console(name + ": " + error + "; the level is not offered");
    return false;
}

bool load_level(Game& g, int level) {
    g.campaign.current_level_starttime = g.clock.game_time;
    const std::string name = level_file_name(g, level);
    if (!level_file_present(g, level)) {
        platform::console("File not found");
        return false;
    }
    std::string error;
    std::optional<std::string> text = read_save_file(g, name, error);
    LevelRead r;
    if (text) {
        r = read_level_file(g, *text);
        error = r.error;
    }
    if (!r.save) {
        // Something other than a plain file was refused by the read, with its own line.
        if (!error.empty()) platform::console(name + ": " + error + "; the level is not loaded");
        return false;
    }
    for (const std::string& why : r.ignored) platform::console(name + ": " + why);

    const LevelSave& save = *r.save;
    g.ship.money = load_tower_budget;
    for (const SavedTower& saved : save.towers) {
        if (!set_tower(g, saved.slot, saved.ttype)) {
            platform::console("nicht genuegend geld gehabt");
            continue;
        }
        Tower& t = g.towers.at(saved.slot);
        for (const auto& [field, value] : saved.fields) set_tower_field(t, field, value);
        for (const std::string& field : saved.dropped) unset_tower_field(t, field);
        show_tower_at_once(g, saved.slot);
    }
    g.ship.money = save.money;
    g.ship.life = save.life;
    g.campaign.current_level = save.current_level;
    reset_level(g, g.campaign.current_level);
    for (const SpellPrice& p : spell_prices) {
        const std::optional<SpellBought>& saved_entry = save.bought[p.id];
        if (!saved_entry) continue;
        SpellBought& e = g.spells_bought[p.id];
        e.cost = saved_entry->cost;
        // Fleet and battleship are owned from the start; no file takes them away.
        e.bought = saved_entry->bought || p.bought;
        e.storybought = saved_entry->storybought;
        e.buffbought = saved_entry->buffbought;
    }
    for (SpellId id : spell_order) {
        g.spelleffects[id].reset();
        if (save.clocks[id]) restore_spell_clock(g, id, *save.clocks[id]);
    }
    return true;
}

bool any_level_file_present(const Game& g) {
    for (int i = 1; i <= level_file_count; ++i)
        if (level_file_present(g, i)) return true;
    return false;
}

int delete_level_files(Game& g) {
    platform::Files files = files_of(g);
    int deleted = 0;
    // Past a gap and past a name that cannot go (a folder): a reached level left after either would
    // come back in the chooser once the new game reaches the gap.
    for (int i = 1; i <= level_file_count; ++i)
        if (level_file_present(g, i) && files.remove(level_file_name(g, i))) ++deleted;
    return deleted;
}

} // namespace game
