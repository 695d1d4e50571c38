// Tower slots and tower records: the eight slot sockets, the record of every tower type with its one
// field visitor, building with its payment rule, ranges, counts and the two target queries.
// Firing and removal live in Tower_fire; the upgrade rules in the menus.
#pragma once

#include "core/Tower_types.hpp"
#include "platform/Events.hpp"
#include "platform/Geometry.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {
class DisplayObject;
class Image;
} // namespace platform

namespace game {

struct Game;

inline constexpr int max_towers = 8;
inline constexpr int max_spell_towers = 3;
inline constexpr double tower_scale_factor = 0.8;
// The battleship's turrets stand on these slots while it is on the field.
inline constexpr int turret_slot_min = 97;
inline constexpr int turret_slot_max = 99;

inline constexpr std::string_view socket_path = "images/socket.png";
inline constexpr std::string_view spelltower_sheet = "images/Sheets/spelltower.png";
inline constexpr double spelltower_frame = 81;

// A saved value: numbers and texts on towers; a boolean only ever arrives as an unknown item.
using TowerScalar = std::variant<double, std::string, bool>;

// One tower. The fields every record has are plain; the per-type and later-gained ones are
// optional, because the rules ask whether a tower *has* a field (a shot copies only those present,
// a laser gains dmg_multiply when it first fires, a loaded tech tower has no cooldown).
struct Tower {
    TowerType ttype = TowerType::cannon; // saved by its name; focused_laser for turrets
    double ability1 = 0;                 // steps reached on the three upgrade paths, 0 to 5
    double ability2 = 0;
    double ability3 = 0;
    double damage = 0; // per shot; the tesla per frame at TIME_FACTOR 1
    double range = 0;
    std::optional<double> cooldown; // ms between volleys; absent: never fires
    double reload_time = 0;         // game_time of the last volley
    double rotation_speed = 0;      // degrees per frame times speed_adjustment; 0: does not turn
    double direction = 0;           // degrees, follows the image's rotation
    double cost = 0;                // build price
    double killcounter = 0;
    double sounds = 0; // carried and saved only
    double effects = 0;
    std::optional<std::string> sound; // firing sound; none for the tech tower

    std::optional<double> shots;
    std::optional<double> dmg_multiply;
    std::optional<double> pierce;
    std::optional<double> freezeduration;
    std::optional<double> pushback_range;
    std::optional<double> splashradius;
    std::optional<double> splashdamage;
    std::optional<double> homingness;
    std::optional<double> speed;
    std::optional<double> chain_lightning;
    std::optional<double> duration;
    std::optional<double> leech;
    std::optional<double> chain_range_faktor;
    std::optional<double> base_cooldown;
    std::optional<double> spell_effectstrength;
    std::optional<double> spell_duration;
    std::optional<double> spell_cooldown;
    std::optional<std::string> image_source; // the tech tower's sheet, checked out on removal
    std::optional<double> sheet_w;
    std::optional<double> sheet_h;
    std::optional<double> image_x; // gained by a tower rebuilt from a level file
    std::optional<double> image_y;

    // Items of a loaded file under names this game does not know, written back as they came.
    std::map<std::string, TowerScalar, std::less<>> extras;

    // In towerlayergroup (a turret: in the battleship's group); tagged "slot_id". Never saved.
    std::shared_ptr<platform::DisplayObject> image;
};

// Keyed by slot: 1 to 8 built towers, 97 to 99 battleship turrets; no entry = empty slot.
using Towers = std::map<int, Tower>;
// The eight sockets, keyed 1 to 8: touch areas of the slots in backgroundgroup.
using TowerSlots = std::map<int, std::shared_ptr<platform::Image>>;

// The one walk over a tower's saved fields, in a fixed order: v(name, field) for every field,
// present or not, then for every extra. field is std::string&, double&, std::optional<double>&,
// std::optional<std::string>&, TowerType& (ttype) or TowerScalar& (extras); const when the tower is.
template <class T, class V> void visit_tower_fields(T& t, V&& v) {
    v("ttype", t.ttype);
    v("ability1", t.ability1);
    v("ability2", t.ability2);
    v("ability3", t.ability3);
    v("damage", t.damage);
    v("range", t.range);
    v("cooldown", t.cooldown);
    v("reload_time", t.reload_time);
    v("rotation_speed", t.rotation_speed);
    v("direction", t.direction);
    v("cost", t.cost);
    v("killcounter", t.killcounter);
    v("sounds", t.sounds);
    v("effects", t.effects);
    v("sound", t.sound);
    v("shots", t.shots);
    v("dmg_multiply", t.dmg_multiply);
    v("pierce", t.pierce);
    v("freezeduration", t.freezeduration);
    v("pushback_range", t.pushback_range);
    v("splashradius", t.splashradius);
    v("splashdamage", t.splashdamage);
    v("homingness", t.homingness);
    v("speed", t.speed);
    v("chain_lightning", t.chain_lightning);
    v("duration", t.duration);
    v("leech", t.leech);
    v("chain_range_faktor", t.chain_range_faktor);
    v("base_cooldown", t.base_cooldown);
    v("spell_effectstrength", t.spell_effectstrength);
    v("spell_duration", t.spell_duration);
    v("spell_cooldown", t.spell_cooldown);
    v("image_source", t.image_source);
    v("sheet_w", t.sheet_w);
    v("sheet_h", t.sheet_h);
    v("image_x", t.image_x);
    v("image_y", t.image_y);
    for (auto& [name, value] : t.extras) v(std::string_view(name), value);
}

// The fields the tower has, in the walk's order: what a level file holds for it.
std::vector<std::pair<std::string, TowerScalar>> saved_tower_fields(const Tower& t);
// The field of that name, if the tower has it.
std::optional<TowerScalar> get_tower_field(const Tower& t, std::string_view name);
// Sets the field of that name (creating it when the tower lacks it; an unknown name becomes an
// extra). Refused, with a console line and nothing changed, for a value of the wrong kind, a
// number that is not finite, an upgrade step that is not a whole number 0 to 5, or a ttype
// other than the five.
bool set_tower_field(Tower& t, std::string_view name, const TowerScalar& value);
// Why set_tower_field would refuse the value, or empty when it would take it; prints nothing.
std::string tower_field_refusal(const Tower& t, std::string_view name, const TowerScalar& value);
// The tower no longer has the field (a saved value that reads back as none). False for the
// fields every tower must have.
bool unset_tower_field(Tower& t, std::string_view name);

// A new record of that kind with its build values; none for the turret, which is never built here.
std::optional<Tower> make_tower(const Game& g, TowerType ttype);

void init_towers(Game& g);
// The slot's point: the hull plus its offset; for 97 to 99 the turret's point while a turret
// stands there; (0, 0) otherwise.
platform::Vec2 get_slot_position(const Game& g, int slot);
bool slot_taped(Game& g, int slot, const platform::TouchEvent& event);

// Builds the tower on the slot and takes its price from the objective money ("build_tower", plus
// "build_spell_tower" for a tech tower) when that alone covers it, else from the ship's money;
// false, with nothing changed, when neither alone does.
bool set_tower(Game& g, int slot, TowerType ttype);
// The same with the budget given: set_tower asks the objectives for it.
bool set_tower_with_budget(Game& g, int slot, TowerType ttype, double budget);

// Ranges: the cannon's from its table (times 0.9 on phones, for the ring menus' circles only);
// none for a step outside 0 to 5.
std::optional<double> get_cannon_range(const Game& g, int step);
double get_laser_range(const Game& g);
double get_missile_range(const Game& g);
double get_tesla_range(const Game& g);

int count_towers(const Game& g);
int count_towers_of_type(const Game& g, TowerType ttype);
// ability1 + ability2 + ability3 of the slot's tower; 0 for an empty slot.
int count_tower_upgrades(const Game& g, int slot);
// What the slot's tower has cost in all; none for an empty slot or a record the tables don't price.
std::optional<int> get_total_tower_cost(const Game& g, int slot);
// Every tower on 1 to 8 but the tech towers waits one full cooldown from now.
void reset_tower_reload(Game& g);

struct ClosestTarget {
    double angle = 0;    // degrees, -90 to 90
    double distance = 0; // 0: no target
};
struct NextTarget {
    double angle = 0;    // degrees, -90 to 270
    double distance = 4; // never below 4
    int id = 0;          // 0: nothing found
};

// The nearest enemy ahead of the slot's tower (not behind it, not cloaked, not civilian, not dead).
ClosestTarget get_closest_target(const Game& g, int slot);
// The nearest enemy in any direction from (x, y), civilians included, but not cloaked, not dead,
// not exactly on the point and not the excluded id.
NextTarget get_next_target(const Game& g, double x, double y, int excluded_id);

} // namespace game
