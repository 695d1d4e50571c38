// Projectiles: the kinds and their pictures, creation from towers and enemies, and removal. Flight
// is in Projectile_move.cpp, hits in Projectile_hits.cpp.
#include "core/Projectile.hpp"

#include "core/Enemy.hpp"
#include "core/Game.hpp"
#include "core/Tower.hpp"
#include "platform/Sprite.hpp"

#include <cmath>
#include <numbers>

namespace game {

namespace {

// Builds projectile records from the rows of the kinds table, gives them the stats of the tower or
// enemy that fires, and takes them out of play again. make_projectile returns a record in no list;
// add_tower_projectile and add_enemy_projectile overwrite table values with the shooter's, put the
// picture in a layer and append the record to its list. A sheet reference taken at creation is
// noted in sheet_w and sheet_h, by which remove_projectile returns it. While g.projectile_pass is
// open, player-side removal marks and counts entries, which compact_projectiles later drops; enemy
// shots are erased at once.
constexpr double deg = std::numbers::pi / 180;

// A sprite cut from a sheet outside the cache (no reference counted). An empty group stands in
// when the sheet cannot be read, so every record still has a position.
std::shared_ptr<platform::DisplayObject> plain_sprite(Game& g, std::string_view path, int w, int h,
                                                      int frames, double time, int loops, bool playing) {
    auto sheet = g.sprites.sprite_service->load_sheet(path, w, h);
    platform::Sequence seq;
    seq.name = "animation1";
    seq.count = frames;
    seq.time = time;
    seq.loop_count = loops;
    auto sprite = sheet ? g.sprites.sprite_service->new_sprite(sheet, seq) : nullptr;
    if (!sprite) return g.pf.new_group();
    if (playing) sprite->play();
    return sprite;
}

std::shared_ptr<platform::DisplayObject> plain_image(Game& g, std::string_view path) {
    std::shared_ptr<platform::DisplayObject> image = g.pf.new_image(path);
    if (!image) image = g.pf.new_group();
    return image;
}

// The image must not be null, since it is dereferenced at once to place and turn it;
// make_projectile passes a group where a picture could not be loaded.
Projectile make(ProjectileKind ptype, std::shared_ptr<platform::DisplayObject> image, double x, double y,
                double direction, double speed, double radius) {
    Projectile p;
    p.ptype = ptype;
    p.image = std::move(image);
    p.image->set_position(x, y);
    p.image->set_rotation(direction);
    p.direction = direction;
    p.speed = speed;
    p.radius = radius;
    return p;
}

// The six still looks of the cannon, laser and missile sheets: frame n of 1..6.
void show_look(Projectile& p, int n) {
    // A group standing in for an unreadable sheet is not a Sprite, so the cast yields null and the
    // call does nothing.
    if (auto sprite = std::dynamic_pointer_cast<platform::Sprite>(p.image)) sprite->set_frame(n);
}

// The technology factor spell_effectstrength scales drones and mines as it stands when they are made.
double drone_and_mine_strength(const Game& g) {
    return g.tech.spell_effectstrength;
}

} // namespace

double Projectile::x() const {
    return image ? image->x() : 0;
}

double Projectile::y() const {
    return image ? image->y() : 0;
}

bool is_beam(const Projectile& p) {
    return p.ptype == ProjectileKind::tesla || p.ptype == ProjectileKind::focused_laser;
}

const ProjectileKindRow& projectile_kind(ProjectileKind kind) {
    for (const ProjectileKindRow& k : projectile_kinds)
        if (k.kind == kind) return k;
    return projectile_kinds[0]; // every enumerator has its row: the test walks them
}

std::string_view projectile_kind_name(ProjectileKind kind) {
    return projectile_kind(kind).name;
}

// The index alone is not enough, because an erase moves later records down into it; comparing the
// picture's address tells whether the same record is still there.
bool still_at(const ProjectileList& list, std::size_t i, const platform::DisplayObject* image) {
    return i < list.size() && !list[i].removed && list[i].image.get() == image;
}

// Correct both inside and outside a pass, because remove_projectile adds one to the count for each
// entry it marks and compact_projectiles clears the count together with the entries.
std::size_t live_projectile_count(const Game& g) {
    return g.projectiles.size() - g.projectile_pass.removed;
}

// ---- the one constructor

Projectile make_projectile(Game& g, ProjectileKind kind, double x, double y, double direction,
                           int leech_step) {
    // Works in two steps: the first switch makes the picture, then the record is built around it
    // and filled from the kind's row, and the second switch does what needs the finished record.
    // Damage, speed and the rest are the table's values here, which the tower and enemy functions
    // then replace.
    const ProjectileKindRow& k = projectile_kind(kind);
    const std::string_view source =
        kind == ProjectileKind::tesla && leech_step > 0 ? tesla_leech_source : k.source;
    const int w = static_cast<int>(k.frame_w), h = static_cast<int>(k.frame_h);
    SpriteOptions passes;
    if (k.loops != 1) passes.repetitions = k.loops;

    std::shared_ptr<platform::DisplayObject> image;
    bool cached = false;
    switch (k.picture) {
    case ProjectilePicture::sheet:
        image = plain_sprite(g, source, w, h, k.frames, k.time, k.loops, k.playing);
        break;
    case ProjectilePicture::image:
        image = plain_image(g, source);
        break;
    case ProjectilePicture::beam:
    case ProjectilePicture::strip:
        image = g.pf.new_group();
        break;
    case ProjectilePicture::cached:
        image = create_spritesheet(g, source, k.frame_w, k.frame_h, k.frames, k.time, 0, 0, nullptr, passes);
        cached = image != nullptr;
        if (cached)
            std::static_pointer_cast<platform::Sprite>(image)->play();
        else
            image = g.pf.new_group();
        break;
    }
    Projectile p = make(kind, image, x, y, direction, k.speed, k.radius);
    p.image_source = std::string(source);
    p.image_width = k.frame_w;
    p.image_height = k.frame_h;
    if (k.sound) p.sound = std::string(*k.sound);
    if (k.impact_sound) p.impact_sound = std::string(*k.impact_sound);
    if (k.source_full) p.image_source_full = std::string(*k.source_full);
    // For a row marked scaled with damage 40 and a factor of 1.5, the record gets 60; other rows
    // keep their table damage. The product is stored, so a later change of the factor leaves
    // existing records as they are.
    const double strength = k.scaled ? drone_and_mine_strength(g) : 1;
    p.damage = k.damage * strength;
    p.splashradius = k.splashradius;
    p.splashdamage = k.splashdamage * strength;
    p.homingness = k.homingness;

    // Runs after the record exists because a strip is created inside the record's own group. The
    // cast to Group below holds since the first switch made a new group for strips.
    switch (k.picture) {
    case ProjectilePicture::sheet:
        if (!k.playing) show_look(p, 1);
        break;
    case ProjectilePicture::image:
        break;
    case ProjectilePicture::strip: {
        // Both strips start on a sprite of their first frame size; the chain re-cuts them every frame.
        auto group = std::static_pointer_cast<platform::Group>(p.image);
        auto first = create_spritesheet(g, p.image_source, k.frame_w, k.frame_h, k.frames, k.time, 0, 0,
                                        group, passes);
        // The frame size is noted only when the strip was created, since its presence is what
        // makes remove_projectile check the sheet out again.
        if (first) {
            first->play();
            p.animation_sprite = first;
            p.sheet_w = k.frame_w;
            p.sheet_h = k.frame_h;
        }
        // Strips need the beam fields below as well, so control runs on into that case on purpose.
        [[fallthrough]];
    }
    case ProjectilePicture::beam:
        p.sheet_width = k.sheet_width;
        p.animation_frames = k.frames;
        p.animation_speed = k.time;
        break;
    case ProjectilePicture::cached:
        if (cached) {
            p.sheet_w = k.frame_w;
            p.sheet_h = k.frame_h;
        }
        break;
    }
    return p;
}

// ---- creation

void add_tower_projectile(Game& g, int slot, ProjectileKind kind, double a) {
    auto found = g.towers.find(slot);
    if (found == g.towers.end()) return;
    Tower& t = found->second;
    const platform::Vec2 pos = get_slot_position(g, slot);
    const double c = std::cos(a * deg), s = std::sin(a * deg);
    // Steps count from 0 and frames from 1, so ability1 of 0 shows frame 1 and 5 shows frame 6.
    const int look = static_cast<int>(t.ability1) + 1;
    Projectile p;
    switch (kind) {
    case ProjectileKind::cannon_white:
        // The shot starts 15 units ahead of the slot along its direction: at 90 degrees c is 0 and
        // s is 1, which gives (pos.x, pos.y + 15). The laser and missile cases subtract instead,
        // so they start behind the slot, by 33 and 15 units.
        p = make_projectile(g, kind, pos.x + 15 * c, pos.y + 15 * s, a);
        show_look(p, look);
        break;
    case ProjectileKind::blue_laser:
        p = make_projectile(g, kind, pos.x - 33 * c, pos.y - 33 * s, a);
        show_look(p, look);
        break;
    case ProjectileKind::missile:
        p = make_projectile(g, kind, pos.x - 15 * c, pos.y - 15 * s, a);
        if (t.ability1 < 5) {
            show_look(p, look);
        } else {
            // From step 5 on, a playing sprite replaces the still look. It takes its position from
            // the old picture, so that must be read before p.image is replaced; its rotation is
            // set further down with that of the other kinds.
            auto full = plain_sprite(g, *p.image_source_full, 65, 25, 10, 700, 0, true);
            full->set_position(p.x(), p.y());
            p.image->remove();
            p.image = full;
            p.image_source = *p.image_source_full;
        }
        break;
    case ProjectileKind::tesla:
    case ProjectileKind::focused_laser:
        // An ability3 above 0 selects the leech strip for a tesla; make_projectile ignores it for
        // the focused laser.
        p = make_projectile(g, kind, pos.x, pos.y, a, static_cast<int>(t.ability3));
        p.duration = t.duration.value_or(0);
        p.creation_time = g.clock.game_time;
        break;
    default:
        return; // towers fire no other kind
    }

    // Only the fields the tower has: a laser bolt always carries push and stun, even at 0.
    if (t.pierce) p.pierce = *t.pierce;
    if (t.freezeduration) p.freezeduration = *t.freezeduration;
    if (t.pushback_range) p.pushback_range = *t.pushback_range;
    if (t.splashdamage) p.splashdamage = *t.splashdamage;
    if (t.splashradius) p.splashradius = *t.splashradius;
    if (t.homingness) p.homingness = *t.homingness;
    // These override what make_projectile copied from the kind's row; where the tower has no
    // value, the table's speed, homing or splash stays in force.
    if (t.speed) p.speed = *t.speed;
    if (t.leech) p.leech = *t.leech;
    // The default is written back to the tower, so the dereference below is valid and the tower
    // keeps the value 1 afterwards.
    if (!t.dmg_multiply) t.dmg_multiply = 1;

    // Replaces the table damage altogether: a tower damage of 12 with a multiplier of 1.5 gives
    // 18.
    p.damage = t.damage * *t.dmg_multiply;
    p.tower_id = slot;
    p.tower_image = t.image;
    p.image->set_rotation(a);
    p.direction = a;
    // Must follow the picture swap above, so that the smoke is created with the picture that
    // really flies. The name is kept because remove_projectile deletes the emitter by it.
    if (kind == ProjectileKind::missile) p.emitter_name = create_missile_smoke(g, p.image);
    (kind == ProjectileKind::focused_laser ? g.layers.midlayergroup : g.layers.enemylayergroup)
        ->insert(p.image);
    // Comes last because p is moved from here. Appending can reallocate the list, so references to
    // its records held across this call may no longer be valid.
    g.projectiles.push_back(std::move(p));
}

void add_enemy_projectile(Game& g, std::size_t index, ProjectileKind kind, double a) {
    if (index >= g.enemies.size()) return;
    const Enemy& e = g.enemies[index];
    const double x = e.image->x() + e.projectile_adjustment;
    const double y = e.image->y();
    switch (kind) {
    case ProjectileKind::red_laser:
    case ProjectileKind::red_double_laser:
    case ProjectileKind::missile:
    case ProjectileKind::blue_double_laser:
    case ProjectileKind::cannon_white:
        break;
    default:
        return; // enemies fire no other kind
    }
    Projectile p = make_projectile(g, kind, x, y, a);
    play_projectile_sound(g, p);
    // The enemy's damage replaces the table's, while speed and radius stay those of the kind's
    // row.
    p.damage = e.damage;
    p.image->set_rotation(a);
    p.direction = a;
    g.layers.enemylayergroup->insert(p.image);
    g.enemy_projectiles.push_back(std::move(p));
}

void play_projectile_sound(Game& g, const Projectile& p) {
    if (p.sound) play_sound(g, *p.sound, at_volume(0.2));
}

// ---- removal

void remove_projectile(Game& g, std::size_t index) {
    // Skipping marked entries makes a second removal harmless: the sheet reference is returned
    // once and the entry is counted once, so live_projectile_count stays right.
    if (index >= g.projectiles.size() || g.projectiles[index].removed) return;
    Projectile& p = g.projectiles[index];
    if (p.emitter_name && g.effects.particles) g.effects.particles->delete_emitter(*p.emitter_name);
    if (p.animation_sprite) p.animation_sprite->remove();
    if (p.image) p.image->remove();
    // Uses the source and frame size noted at creation, so the right sheet is checked out; a
    // missing height is taken as equal to the width.
    if (p.sheet_w) check_out_spritesheet(g, p.image_source, *p.sheet_w, p.sheet_h.value_or(*p.sheet_w));
    if (g.projectile_pass.open) {
        // The entry stays (keeping its picture, so no new picture can take its address) until the
        // pass compacts the list.
        p.removed = true;
        g.projectile_pass.removed += 1;
        return;
    }
    // Outside a pass the records behind this one move down by one, so a caller walking the list
    // must go from the end or adjust its index.
    g.projectiles.erase(g.projectiles.begin() + static_cast<std::ptrdiff_t>(index));
}

void compact_projectiles(Game& g) {
    if (g.projectile_pass.removed == 0) return;
    std::erase_if(g.projectiles, [](const Projectile& p) { return p.removed; });
    // Has to be reset together with the erase, or live_projectile_count would subtract entries
    // that are already gone.
    g.projectile_pass.removed = 0;
}

// There is no marking for this list: the entry goes at once even during a pass, and later indices
// drop by one.
void remove_enemy_projectile(Game& g, std::size_t index) {
    if (index >= g.enemy_projectiles.size()) return;
    if (g.enemy_projectiles[index].image) g.enemy_projectiles[index].image->remove();
    g.enemy_projectiles.erase(g.enemy_projectiles.begin() + static_cast<std::ptrdiff_t>(index));
}

void remove_all_projectiles(Game& g) {
    // Walking from the end works whether removal erases or marks, because lower indices never
    // move. With three entries i takes 2, 1 and 0; with an empty list the test fails before the
    // decrement can matter.
    for (std::size_t i = g.projectiles.size(); i-- > 0;) remove_projectile(g, i);
    for (std::size_t i = g.enemy_projectiles.size(); i-- > 0;) remove_enemy_projectile(g, i);
}

void remove_all_projectiles_except_mines(Game& g) {
    for (std::size_t i = g.projectiles.size(); i-- > 0;)
        if (g.projectiles[i].ptype != ProjectileKind::mine) remove_projectile(g, i);
    for (std::size_t i = g.enemy_projectiles.size(); i-- > 0;) remove_enemy_projectile(g, i);
}

void remove_tower_beams(Game& g, int slot) {
    // Newest first; removing entry i leaves every lower index in place.
    for (std::size_t i = g.projectiles.size(); i-- > 0;)
        if (!g.projectiles[i].removed && is_beam(g.projectiles[i]) && g.projectiles[i].tower_id == slot)
            remove_projectile(g, i);
}

} // namespace game
