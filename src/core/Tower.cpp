// Tower slots and tower records: the field walk's readers and writers, the build values of the five
// types, the sockets and their touch, building with its payment rule, ranges, counts and targets.
#include "core/Tower.hpp"

#include "campaign/Objectives.hpp"
#include "core/Game.hpp"
#include "core/Tower_Data.hpp"
#include "core/Tower_fire.hpp"
#include "menus/Buildmenu.hpp"
#include "menus/Upgrademenu.hpp"
#include "platform/Console.hpp"

#include <cmath>
#include <numbers>
#include <type_traits>

namespace game {

namespace {

constexpr double degrees_per_radian = 180 / std::numbers::pi;

// Slot offsets from the hull, slots 1 to 8.
constexpr platform::Vec2 slot_offsets[max_towers] = {
    {-37,  -206},
    {-119, -59 },
    {-72,  30  },
    {-101, 123 },
    {138,  -157},
    {131,  11  },
    {43,   62  },
    {19,   156 },
};

// Tells the field templates at compile time whether a field may be empty. Such fields are
// unwrapped when read and are the ones unset_tower_field can reset.
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

// Whether a field holds a value, and that value.
template <class F> std::optional<TowerScalar> field_value(const F& field) {
    using T = std::decay_t<F>;
    // The branches must be if constexpr: dereferencing or testing a plain double or string as an
    // optional would not compile when the template is made for those types.
    if constexpr (IsOptional<T>::value) {
        if (!field) return std::nullopt;
        return TowerScalar(*field);
    } else if constexpr (std::is_same_v<T, TowerType>) {
        // The type travels as its name, which set_tower_field turns back with find_tower_type.
        return TowerScalar(std::string(tower_type_name(field)));
    } else {
        return TowerScalar(field);
    }
}

bool is_step_field(std::string_view name) {
    return name == "ability1" || name == "ability2" || name == "ability3";
}

// Why a value may not go into a field, or empty when it may.
std::string refusal(std::string_view name, const TowerScalar& value, bool wants_number) {
    // Null when the value holds a text. The checks below reuse the pointer, so they apply to
    // numbers alone.
    const double* number = std::get_if<double>(&value);
    if (wants_number && !number) return "is not a number";
    if (!wants_number && !std::holds_alternative<std::string>(value)) return "is not a text";
    // Comes before the step test so that infinity and NaN get their own message. In the step test
    // 2.5 fails because its floor is 2, and -1 fails the lower bound.
    if (number && !std::isfinite(*number)) return "is not a finite number";
    // Steps index the upgrade tables.
    if (number && is_step_field(name) &&
        (*number < 0 || *number > upgrade_max_step || std::floor(*number) != *number))
        return "is not a step from 0 to 5";
    // std::get cannot throw here: ttype is not a number field, so a value that is no text has been
    // turned down above. A known type is still refused when its kind is not buildable.
    if (name == "ttype") {
        const std::optional<TowerType> type = find_tower_type(std::get<std::string>(value));
        if (!type || !tower_kind(*type).buildable) return "is not a tower type";
    }
    // An empty text means accepted; callers test it with empty().
    return {};
}

// Returns a picture without parent or position; set_tower_with_budget places it and inserts it
// into the tower layer. The spelltower's sprite comes from the sheet cache and raises its count,
// while the other types are plain images.
std::shared_ptr<platform::DisplayObject> tower_picture(Game& g, const Tower& t) {
    if (t.ttype == TowerType::spelltower) {
        auto sprite = create_spritesheet(g, spelltower_sheet, spelltower_frame, spelltower_frame, 40, 1700, 0,
                                         0, nullptr, looping());
        // create_spritesheet hands the sprite out standing still, so the animation has to be
        // started here.
        if (sprite) sprite->play();
        return sprite;
    }
    const std::string_view path = tower_kind(t.ttype).image;
    auto image = g.pf.new_image(path);
    if (!image) platform::console("Tower image " + std::string(path) + " could not be loaded!");
    return image;
}

// The test shared by both target searches. It also guarantees an image, which they rely on when
// they read the enemy's position.
bool on_field(const Enemy& e) {
    return e.image && !e.invisible && e.mode != EnemyMode::dead;
}

} // namespace

// ---- the field walk

std::vector<std::pair<std::string, TowerScalar>> saved_tower_fields(const Tower& t) {
    std::vector<std::pair<std::string, TowerScalar>> out;
    // Optional fields without a value are left out rather than written as 0, so a reader can tell
    // an absent value from a zero.
    visit_tower_fields(t, [&out](std::string_view name, const auto& field) {
        if (auto v = field_value(field)) out.emplace_back(std::string(name), std::move(*v));
    });
    return out;
}

// Gives nothing both for an unknown name and for an optional field that is empty; the two cannot
// be told apart from the result.
std::optional<TowerScalar> get_tower_field(const Tower& t, std::string_view name) {
    std::optional<TowerScalar> found;
    visit_tower_fields(t, [&](std::string_view n, const auto& field) {
        if (!found && n == name) found = field_value(field);
    });
    return found;
}

// Checks a value without changing the tower and returns the reason, or an empty text if it may be
// set. Names that match no typed field are accepted with any text or finite number, because
// set_tower_field stores them in extras.
std::string tower_field_refusal(const Tower& t, std::string_view name, const TowerScalar& value) {
    bool known = false;
    std::string why;
    visit_tower_fields(t, [&](std::string_view n, const auto& field) {
        if (known || n != name) return;
        using T = std::decay_t<decltype(field)>;
        // Entries that are themselves TowerScalar have no fixed type to check against, so they
        // stay unknown here and fall under the looser rule below.
        if constexpr (!std::is_same_v<T, TowerScalar>) {
            known = true;
            // Plain and optional doubles both want a number; every other typed field wants a text.
            // set_tower_field repeats this same test, and the two must agree or its std::get would
            // throw.
            constexpr bool number = std::is_same_v<T, double> || std::is_same_v<T, std::optional<double>>;
            why = refusal(name, value, number);
        }
    });
    if (!known) {
        if (const double* number = std::get_if<double>(&value); number && !std::isfinite(*number))
            return "is not a finite number";
    }
    return why;
}

// Works in two walks: the first only checks, the second writes. A refused value therefore leaves
// the tower exactly as it was, and the write needs no checks of its own.
bool set_tower_field(Tower& t, std::string_view name, const TowerScalar& value) {
    if (std::string why = tower_field_refusal(t, name, value); !why.empty()) {
        // The reasons are phrased to finish this sentence, as in "the value is not a number".
        platform::console("Tower field " + std::string(name) + " refused: the value " + why);
        return false;
    }
    bool known = false;
    visit_tower_fields(t, [&](std::string_view n, auto& field) {
        if (known || n != name) return;
        using T = std::decay_t<decltype(field)>;
        if constexpr (!std::is_same_v<T, TowerScalar>) {
            known = true;
            constexpr bool number = std::is_same_v<T, double> || std::is_same_v<T, std::optional<double>>;
            // Decided at compile time, since each assignment compiles only for its own field type.
            // An optional double that was empty holds a value afterwards.
            if constexpr (number)
                field = std::get<double>(value);
            else if constexpr (std::is_same_v<T, TowerType>)
                field = *find_tower_type(std::get<std::string>(value)); // refusal() has checked it
            else
                field = std::get<std::string>(value);
        }
    });
    // A name already in extras is overwritten, and a new one is added.
    if (!known) t.extras.insert_or_assign(std::string(name), value);
    return true;
}

// Empties an optional field or drops an entry from extras, and returns whether anything matched.
// Plain fields such as ttype cannot be unset. An optional field that was already empty still
// counts as done.
bool unset_tower_field(Tower& t, std::string_view name) {
    bool done = false;
    visit_tower_fields(t, [&](std::string_view n, auto& field) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (IsOptional<T>::value) {
            if (!done && n == name) {
                field.reset();
                done = true;
            }
        }
    });
    // Extras are tried only when no optional field had the name, so one call never removes both.
    if (!done) {
        auto extra = t.extras.find(name);
        if (extra != t.extras.end()) {
            t.extras.erase(extra);
            done = true;
        }
    }
    return done;
}

// ---- records

std::optional<Tower> make_tower(const Game& g, TowerType ttype) {
    const TowerKind& kind = tower_kind(ttype);
    // Must come before the cost is read: the cost is dereferenced untested, so each buildable type
    // needs one.
    if (!kind.buildable) return std::nullopt;
    Tower t;
    t.ttype = ttype;
    t.cost = *get_tower_costs(ttype);
    t.reload_time = 0; // fires as soon as it has a target
    if (kind.sound) t.sound = std::string(*kind.sound);
    t.chain_range_faktor = kind.chain_range_faktor;
    // Each type copies only the values it uses from step 0 of its own upgrade table; fields not
    // named in its case keep the defaults of Tower.
    switch (ttype) {
    case TowerType::cannon: {
        const CannonStep& s = cannon_upgrades[0];
        t.damage = s.damage;
        t.range = s.range; // the table's range on every device
        t.cooldown = s.cooldown;
        t.shots = s.shots;
        t.dmg_multiply = s.dmg_multiply;
        break;
    }
    case TowerType::laser: {
        const LaserStep& s = laser_upgrades[0];
        t.damage = s.damage;
        // Laser, missile and tesla take their range from the functions further down and not from
        // the step row; for laser and tesla it depends on the device.
        t.range = get_laser_range(g);
        t.cooldown = s.cooldown;
        t.pierce = s.pierce;
        t.freezeduration = s.freezeduration;
        t.pushback_range = s.pushback_range;
        break;
    }
    case TowerType::missile: {
        const MissileStep& s = missile_upgrades[0];
        t.damage = s.damage;
        t.range = get_missile_range(g);
        t.rotation_speed = s.rotation_speed;
        t.splashradius = s.splashradius;
        t.splashdamage = s.splashdamage;
        t.shots = s.shots;
        t.dmg_multiply = s.dmg_multiply;
        t.homingness = s.homingness;
        t.speed = s.speed;
        break;
    }
    case TowerType::tesla: {
        const TeslaStep& s = tesla_upgrades[0];
        t.damage = s.damage;
        t.range = get_tesla_range(g);
        t.chain_lightning = s.chain_lightning;
        t.dmg_multiply = s.dmg_multiply;
        t.duration = s.duration;
        t.leech = s.leech;
        // Stored separately because cooldown itself can change later, while this keeps the kind's
        // starting value.
        t.base_cooldown = kind.cooldown; // the tesla's burst rule starts from it
        break;
    }
    case TowerType::spelltower: {
        const SpelltowerStep& s = spelltower_upgrades[0];
        t.reload_time = 1e17; // with the kind's cooldown of 1e19: never fires
        t.spell_effectstrength = s.effectstrength;
        t.spell_duration = s.duration;
        t.spell_cooldown = s.cooldown;
        t.image_source = std::string(spelltower_sheet);
        t.sheet_w = spelltower_frame;
        t.sheet_h = spelltower_frame;
        break;
    }
    // No upgrade row is read for this type; the shared values above and the kind's fixed values
    // below are all it gets.
    case TowerType::focused_laser:
        break;
    }
    // The kind's fixed values win over the step-0 rows.
    if (kind.rotation_speed) t.rotation_speed = *kind.rotation_speed;
    if (kind.cooldown) t.cooldown = *kind.cooldown;
    return t;
}

// ---- slots

void init_towers(Game& g) {
    // Sockets are placed through get_slot_position, so the ship should be built first; without a
    // hull image the fixed hull point is used.
    for (int slot = 1; slot <= max_towers; ++slot) {
        auto socket = g.pf.new_image(socket_path, g.layers.backgroundgroup);
        if (!socket) {
            platform::console("Socket image " + std::string(socket_path) + " could not be loaded!");
            // Only this slot goes without a socket, and g.slots gets no entry for it; the
            // remaining slots are still made.
            continue;
        }
        const platform::Vec2 p = get_slot_position(g, slot);
        socket->set_position(p.x, p.y);
        socket->set_tag("slot_id", static_cast<double>(slot));
        socket->set_tag("socket", 1.0);
        // Covered by the background from its first change on, yet still the slot's touch area.
        socket->set_hit_testable(true);
        // The slot is captured by value, as the loop variable is gone when a touch arrives. The
        // Game is captured by reference and must outlive the sockets.
        socket->on_touch([&g, slot](const platform::TouchEvent& e) { return slot_taped(g, slot, e); });
        g.slots[slot] = socket;
    }
}

// Build slots are measured from the hull: with the hull at (186, 384), slot 1 lies at (149, 178).
// Turret slots follow their picture instead. Any other number gives (0, 0), as does a turret whose
// picture is gone, so callers cannot tell these cases from the point alone.
platform::Vec2 get_slot_position(const Game& g, int slot) {
    if (slot >= 1 && slot <= max_towers) {
        const double hx = g.ship.image ? g.ship.image->x() : hull_x;
        const double hy = g.ship.image ? g.ship.image->y() : g.screen.disp_height / 2;
        const platform::Vec2 o = slot_offsets[slot - 1];
        return {hx + o.x, hy + o.y};
    }
    if (slot >= turret_slot_min && slot <= turret_slot_max) {
        // A turret stands at its point in the battleship's group: the group's position plus it.
        auto found = g.towers.find(slot);
        // The image is tested for being alive before its parent is read, since a record can
        // outlast its display object.
        if (found == g.towers.end() || !found->second.image || !found->second.image->alive()) return {0, 0};
        const auto& image = found->second.image;
        const platform::Group* group = image->parent();
        return {image->x() + (group ? group->x() : 0), image->y() + (group ? group->y() : 0)};
    }
    return {0, 0};
}

// Reacts to the start of a touch only; later phases return false and count as not handled. Whether
// the slot has a tower record decides between the upgrade and the build menu.
bool slot_taped(Game& g, int slot, const platform::TouchEvent& event) {
    if (event.phase != platform::TouchPhase::began) return false;
    if (g.towers.count(slot)) {
        open_upgrade_menu(g, slot, platform::Vec2{event.x, event.y});
    } else {
        open_build_menu(g, slot, platform::Vec2{event.x, event.y});
    }
    // Also when the menu refuses to open (while paused): the touch was heard.
    play_sound(g, "auswahl");
    return true;
}

// ---- building

bool set_tower(Game& g, int slot, TowerType ttype) {
    // Objective money for building towers counts for every type; the spelltower may also draw on
    // the money set aside for spell towers.
    double budget = get_objective_money(g, "build_tower");
    if (ttype == TowerType::spelltower) budget += get_objective_money(g, "build_spell_tower");
    return set_tower_with_budget(g, slot, ttype, budget);
}

// The order matters: slot and type are checked, then the price is paid, then the picture is made,
// and the old tower goes last. Every false return comes before the payment, so a refused build
// costs nothing.
bool set_tower_with_budget(Game& g, int slot, TowerType ttype, double budget) {
    if (slot < 1 || slot > max_towers) {
        platform::console("set_tower: no tower slot " + std::to_string(slot));
        return false;
    }
    std::optional<Tower> made = make_tower(g, ttype);
    if (!made) {
        platform::console("set_tower: no tower type " + std::string(tower_type_name(ttype)));
        return false;
    }
    Tower& t = *made;
    // The price is settled before the picture is made: a refused tech tower would otherwise hold a
    // sheet reference that nobody gives back.
    const double price = t.cost;
    // Refused only when neither source covers the price alone: at a price of 300, ship money of
    // 200 and a budget of 200 are not enough. If both suffice, the budget pays and the ship's
    // money is untouched.
    if (g.ship.money < price && budget < price) return false;
    // One source pays the whole price; the two are never combined.
    if (price <= budget)
        g.campaign.objective_money -= price;
    else
        g.ship.money -= price;

    t.image = tower_picture(g, t);
    // The build goes on without a picture. The record is stored all the same, and
    // get_closest_target then reports no target for the slot.
    if (t.image) {
        const platform::Vec2 p = get_slot_position(g, slot);
        t.image->set_position(p.x, p.y);
        t.image->set_alpha(0); // fades in as it starts firing
        t.image->set_scale(tower_scale_factor);
        t.image->set_tag("slot_id", static_cast<double>(slot));
        g.layers.towerlayergroup->insert(t.image);
    }
    // Placed after all refusals, so a build that is turned down leaves the present tower standing,
    // and before the assignment, which would otherwise overwrite the old record while it still
    // holds its picture.
    fast_remove_tower(g, slot);
    g.towers[slot] = std::move(t);
    return true;
}

// ---- ranges and counts

std::optional<double> get_cannon_range(const Game& g, int step) {
    // The step indexes the table directly, so anything outside it yields no range.
    if (step < 0 || step > upgrade_max_step) return std::nullopt;
    const double range = cannon_upgrades[step].range;
    // A table range of 500 becomes 450 on the iPhone. make_tower copies the table value unscaled,
    // so the two can differ there.
    return g.screen.iPhone ? range * 0.9 : range;
}

double get_laser_range(const Game& g) {
    return g.screen.iPhone ? 520 : 590;
}

// The same on every device; the Game parameter only keeps the call in line with the other range
// functions.
double get_missile_range(const Game&) {
    return 920;
}

double get_tesla_range(const Game& g) {
    return g.screen.iPhone ? 310 : 380;
}

// The towers map holds turrets under their own slot numbers as well, so only slots 1 to max_towers
// are counted.
int count_towers(const Game& g) {
    int n = 0;
    for (const auto& [slot, t] : g.towers)
        if (slot >= 1 && slot <= max_towers) ++n;
    return n;
}

int count_towers_of_type(const Game& g, TowerType ttype) {
    int n = 0;
    for (const auto& [slot, t] : g.towers)
        if (slot >= 1 && slot <= max_towers && t.ttype == ttype) ++n;
    return n;
}

// Adds up the steps of the three abilities: steps 2, 0 and 1 give 3. An empty slot gives 0, just
// like a tower without upgrades.
int count_tower_upgrades(const Game& g, int slot) {
    auto found = g.towers.find(slot);
    if (found == g.towers.end()) return 0;
    const Tower& t = found->second;
    return static_cast<int>(t.ability1 + t.ability2 + t.ability3);
}

// Looks up the tower's type and steps and leaves the sum to the overload that takes them. An empty
// slot gives no value rather than 0.
std::optional<int> get_total_tower_cost(const Game& g, int slot) {
    auto found = g.towers.find(slot);
    if (found == g.towers.end()) return std::nullopt;
    const Tower& t = found->second;
    return get_total_tower_cost(t.ttype, static_cast<int>(t.ability1), static_cast<int>(t.ability2),
                                static_cast<int>(t.ability3));
}

// Sets the reload stamp of the build slots to the current game time. Spelltowers are left out
// because this would overwrite the huge stamp that keeps them from firing; turrets keep theirs
// too.
void reset_tower_reload(Game& g) {
    for (auto& [slot, t] : g.towers)
        if (slot >= 1 && slot <= max_towers && t.ttype != TowerType::spelltower)
            t.reload_time = g.clock.game_time;
}

// ---- targets

ClosestTarget get_closest_target(const Game& g, int slot) {
    // Returned unchanged when the slot is empty or its tower has no picture. A distance of 0 is
    // the sign for no target.
    ClosestTarget best;
    auto found = g.towers.find(slot);
    if (found == g.towers.end() || !found->second.image) return best;
    const platform::Vec2 o = get_slot_position(g, slot);
    double best_dx = 0, best_dy = 0;
    // Oldest first, and only a strictly nearer enemy takes over: ties keep the older one.
    for (const Enemy& e : g.enemies) {
        // Civilians are passed over here but not in get_next_target. An enemy without the civilian
        // field counts as hostile.
        if (!on_field(e) || e.civilian.value_or(false)) continue;
        const double dx = e.image->x() - o.x;
        const double dy = e.image->y() - o.y;
        // Keeping to dx of 0 or more also lets the plain atan below suffice: angles run from -90
        // to 90, and an enemy straight above or below divides to infinity, which atan turns into
        // -90 or 90.
        if (dx < 0) continue; // behind the slot
        const double d = get_distance(o.x, o.y, e.image->x(), e.image->y());
        // As 0 stands for none yet, the first candidate is taken whatever its distance.
        if (d < best.distance || best.distance == 0) {
            best.distance = d;
            best_dx = dx;
            best_dy = dy;
        }
    }
    // An enemy on the slot's very point is no target, and its angle would be 0 / 0.
    if (best.distance > 0) best.angle = std::atan(best_dy / best_dx) * degrees_per_radian;
    return best;
}

// Searches around a free point in all directions, not just ahead of a slot, and skips the one
// enemy named by excluded_id. On equal distances the earlier enemy in the list stays.
NextTarget get_next_target(const Game& g, double x, double y, int excluded_id) {
    NextTarget best;
    bool found = false;
    double best_distance = 0;
    double best_dx = 0, best_dy = 0;
    for (const Enemy& e : g.enemies) {
        if (!on_field(e) || e.id == excluded_id) continue;
        const double dx = e.image->x() - x;
        const double dy = e.image->y() - y;
        // An enemy exactly on the point gives no direction, so it is skipped.
        if (dx == 0 && dy == 0) continue;
        const double d = get_distance(x, y, e.image->x(), e.image->y());
        if (d < best_distance || !found) {
            found = true;
            best_distance = d;
            best.id = e.id;
            best_dx = dx;
            best_dy = dy;
        }
    }
    if (found) {
        // atan covers only the right half, so the left half is mirrored: dx -10 and dy 10 give 180
        // - 45 = 135, dx -10 and dy -10 give 180 + 45 = 225. Angles thus run from -90 to below
        // 270, and dx 0 is handled apart to avoid dividing by it.
        if (best_dx > 0)
            best.angle = std::atan(best_dy / best_dx) * degrees_per_radian;
        else if (best_dx < 0)
            best.angle = 180 - std::atan(-best_dy / best_dx) * degrees_per_radian;
        else
            best.angle = best_dy >= 0 ? 90 : -90;
    }
    // The distance is never below 4, so an enemy 2.5 away is reported at 4. This also applies when
    // nothing was found, so the distance does not show whether there is a target.
    best.distance = best_distance < 4 ? 4 : best_distance;
    return best;
}

} // namespace game
