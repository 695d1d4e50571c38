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

constexpr double deg = std::numbers::pi / 180;

// A sprite cut from a sheet outside the cache (no reference counted). An empty group stands in
// when the sheet cannot be read, so every record still has a position.
std::shared_ptr<platform::DisplayObject> plain_sprite(Game& g, std::string_view path, int w, int h,
                                                      int frames, double time, int loops, bool playing) {
    auto sheet = g.sprite_service->load_sheet(path, w, h);
    platform::Sequence seq;
    seq.name = "animation1";
    seq.count = frames;
    seq.time = time;
    seq.loop_count = loops;
    auto sprite = sheet ? g.sprite_service->new_sprite(sheet, seq) : nullptr;
    if (!sprite) return g.pf.new_group();
    if (playing) sprite->play();
    return sprite;
}

std::shared_ptr<platform::DisplayObject> plain_image(Game& g, std::string_view path) {
    std::shared_ptr<platform::DisplayObject> image = g.pf.new_image(path);
    if (!image) image = g.pf.new_group();
    return image;
}

Projectile make(std::string ptype, std::shared_ptr<platform::DisplayObject> image, double x, double y,
                double direction, double speed, double radius) {
    Projectile p;
    p.ptype = std::move(ptype);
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
    if (auto sprite = std::dynamic_pointer_cast<platform::Sprite>(p.image)) sprite->set_frame(n);
}

// A beam's group. Its strip goes in when the chain places the link, in the frame the beam is made.
Projectile beam(Game& g, std::string ptype, std::string source, double x, double y, double direction) {
    auto group = g.pf.new_group();
    Projectile p = make(std::move(ptype), group, x, y, direction, 0, 3);
    p.image_source = std::move(source);
    return p;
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
    return p.ptype == "tesla" || p.ptype == "focused_laser";
}

bool still_at(const ProjectileList& list, std::size_t i, const platform::DisplayObject* image) {
    return i < list.size() && list[i].image.get() == image;
}

// ---- the kinds

Projectile add_cannon_projectile(Game& g, double x, double y, double direction) {
    Projectile p =
        make("cannon_white", plain_sprite(g, "images/Sheets/projectile3.png", 17, 17, 6, 1000, 1, false), x,
             y, direction, 50, 6);
    p.image_source = "images/Sheets/projectile3.png";
    p.image_width = 17;
    p.image_height = 17;
    p.sound = "silencer1";
    show_look(p, 1);
    return p;
}

Projectile add_blue_laser_projectile(Game& g, double x, double y, double direction) {
    Projectile p =
        make("blue_laser", plain_sprite(g, "images/Sheets/projectile1.png", 65, 17, 6, 1000, 1, false), x, y,
             direction, 50, 3);
    p.image_source = "images/Sheets/projectile1.png";
    p.image_width = 65;
    p.image_height = 17;
    show_look(p, 1);
    return p;
}

Projectile add_blue_double_laser_projectile(Game& g, double x, double y, double direction) {
    Projectile p = make("blue_double_laser", plain_image(g, "images/laser-blue-double-256-4.png"), x, y,
                        direction, 20, 32);
    p.image_source = "images/laser-blue-double-256-4.png";
    p.sound = "laser1";
    return p;
}

Projectile add_red_laser_projectile(Game& g, double x, double y, double direction) {
    Projectile p = make("red_laser", plain_image(g, "images/laser-16-8.png"), x, y, direction, 50, 3);
    p.image_source = "images/laser-16-8.png";
    p.sound = "silencer1";
    return p;
}

Projectile add_red_double_laser_projectile(Game& g, double x, double y, double direction) {
    Projectile p = make("red_laser", plain_image(g, "images/laser-double-16-8.png"), x, y, direction, 50, 3);
    p.image_source = "images/laser-double-16-8.png";
    p.sound = "silencer1";
    return p;
}

Projectile add_missile_projectile(Game& g, double x, double y, double direction) {
    Projectile p =
        make("missile", plain_sprite(g, "images/Sheets/projectile4.png", 65, 25, 6, 1000, 1, false), x, y,
             direction, 15, 3);
    p.image_source = "images/Sheets/projectile4.png";
    p.image_source_full = "images/Sheets/projectile4_full.png";
    p.image_width = 65;
    p.image_height = 25;
    p.impact_sound = "explosion";
    p.splashradius = 100;
    p.splashdamage = 250;
    show_look(p, 1);
    return p;
}

Projectile add_qualle_projectile(Game& g, double x, double y, double direction) {
    Projectile p = make("qualle", plain_sprite(g, "images/Sheets/qualle.png", 51, 17, 20, 1000, 0, true), x,
                        y, direction, 10, 3);
    p.image_source = "images/Sheets/qualle.png";
    p.image_width = 51;
    p.image_height = 17;
    p.damage = 1500 * drone_and_mine_strength(g);
    p.homingness = 5;
    return p;
}

Projectile add_tesla_projectile(Game& g, double x, double y, double direction, int leech_step) {
    Projectile p = beam(
        g, "tesla", std::string("images/Sheets/projectile2_leech") + (leech_step > 0 ? "3" : "0") + ".png", x,
        y, direction);
    p.sheet_width = 1024;
    p.image_width = 1024;
    p.image_height = 97;
    p.animation_frames = 10;
    p.animation_speed = 500;
    return p;
}

namespace {

// Both beams start on a sprite of their strip's first frame size; the chain re-cuts them every frame.
Projectile strip_beam(Game& g, const char* kind, const char* path, double frame_w, int frames, double time,
                      SpriteOptions options, double x, double y, double direction) {
    Projectile p = beam(g, kind, path, x, y, direction);
    auto group = std::static_pointer_cast<platform::Group>(p.image);
    auto first = create_spritesheet(g, p.image_source, frame_w, 5, frames, time, 0, 0, group, options);
    if (first) {
        first->play();
        p.animation_sprite = first;
        p.sheet_w = frame_w;
        p.sheet_h = 5;
    }
    p.sheet_width = 512;
    p.image_width = frame_w;
    p.image_height = 5;
    p.animation_frames = frames;
    p.animation_speed = time;
    return p;
}

} // namespace

Projectile add_focused_laser_projectile(Game& g, double x, double y, double direction) {
    return strip_beam(g, "focused_laser", "images/Sheets/focusedlaser.png", 401, 10, 1300, looping(), x, y,
                      direction);
}

Projectile add_focused_beam_projectile(Game& g, double x, double y, double direction) {
    Projectile p =
        strip_beam(g, "focused_beam", "images/Sheets/focusedbeam.png", 40, 1, 1000, {}, x, y, direction);
    p.creation_time = 0;
    return p;
}

Projectile add_mine_projectile(Game& g, double x, double y, double direction) {
    std::shared_ptr<platform::DisplayObject> image =
        create_spritesheet(g, "images/Sheets/minefield.png", 33, 33, 10, 1000, 0, 0, nullptr, looping());
    const bool cached = image != nullptr;
    if (cached)
        std::static_pointer_cast<platform::Sprite>(image)->play();
    else
        image = g.pf.new_group();
    Projectile p = make("mine", image, x, y, direction, 0, 50);
    p.image_source = "images/Sheets/minefield.png";
    p.image_width = 33;
    p.image_height = 33;
    if (cached) {
        p.sheet_w = 33;
        p.sheet_h = 33;
    }
    p.damage = 0;
    p.splashradius = 110;
    p.splashdamage = 6000 * drone_and_mine_strength(g);
    return p;
}

// ---- creation

void add_tower_projectile(Game& g, int slot, std::string_view kind, double a) {
    auto found = g.towers.find(slot);
    if (found == g.towers.end()) return;
    Tower& t = found->second;
    const platform::Vec2 pos = get_slot_position(g, slot);
    const double c = std::cos(a * deg), s = std::sin(a * deg);
    const int look = static_cast<int>(t.ability1) + 1;
    Projectile p;
    if (kind == "cannon") {
        p = add_cannon_projectile(g, pos.x + 15 * c, pos.y + 15 * s, a);
        show_look(p, look);
    } else if (kind == "laser") {
        p = add_blue_laser_projectile(g, pos.x - 33 * c, pos.y - 33 * s, a);
        show_look(p, look);
    } else if (kind == "missile") {
        p = add_missile_projectile(g, pos.x - 15 * c, pos.y - 15 * s, a);
        if (t.ability1 < 5) {
            show_look(p, look);
        } else {
            auto full = plain_sprite(g, *p.image_source_full, 65, 25, 10, 700, 0, true);
            full->set_position(p.x(), p.y());
            p.image->remove();
            p.image = full;
            p.image_source = *p.image_source_full;
        }
    } else if (kind == "tesla" || kind == "focused_laser") {
        p = kind == "tesla" ? add_tesla_projectile(g, pos.x, pos.y, a, static_cast<int>(t.ability3))
                            : add_focused_laser_projectile(g, pos.x, pos.y, a);
        p.duration = t.duration.value_or(0);
        p.creation_time = g.game_time;
    } else {
        return;
    }

    // Only the fields the tower has: a laser bolt always carries push and stun, even at 0.
    if (t.pierce) p.pierce = *t.pierce;
    if (t.freezeduration) p.freezeduration = *t.freezeduration;
    if (t.pushback_range) p.pushback_range = *t.pushback_range;
    if (t.splashdamage) p.splashdamage = *t.splashdamage;
    if (t.splashradius) p.splashradius = *t.splashradius;
    if (t.homingness) p.homingness = *t.homingness;
    if (t.speed) p.speed = *t.speed;
    if (t.leech) p.leech = *t.leech;
    if (!t.dmg_multiply) t.dmg_multiply = 1;

    p.damage = t.damage * *t.dmg_multiply;
    p.tower_id = slot;
    p.tower_image = t.image;
    p.image->set_rotation(a);
    p.direction = a;
    if (kind == "missile") p.emitter_name = create_missile_smoke(g, p.image);
    (kind == "focused_laser" ? g.midlayergroup : g.enemylayergroup)->insert(p.image);
    g.projectiles.push_back(std::move(p));
}

void add_enemy_projectile(Game& g, std::size_t index, std::string_view kind, double a) {
    if (index >= g.enemies.size()) return;
    const Enemy& e = g.enemies[index];
    const double x = e.image->x() + e.projectile_adjustment;
    const double y = e.image->y();
    Projectile p;
    if (kind == "red_laser")
        p = add_red_laser_projectile(g, x, y, a);
    else if (kind == "red_double_laser")
        p = add_red_double_laser_projectile(g, x, y, a);
    else if (kind == "missile")
        p = add_missile_projectile(g, x, y, a);
    else if (kind == "blue_double_laser")
        p = add_blue_double_laser_projectile(g, x, y, a);
    else if (kind == "cannon")
        p = add_cannon_projectile(g, x, y, a);
    else
        return;
    play_projectile_sound(g, p);
    p.damage = e.damage;
    p.image->set_rotation(a);
    p.direction = a;
    g.enemylayergroup->insert(p.image);
    g.enemy_projectiles.push_back(std::move(p));
}

void play_projectile_sound(Game& g, const Projectile& p) {
    if (p.sound) play_sound(g, *p.sound, at_volume(0.2));
}

// ---- removal

void remove_projectile(Game& g, std::size_t index) {
    if (index >= g.projectiles.size()) return;
    Projectile& p = g.projectiles[index];
    if (p.emitter_name && g.particles) g.particles->delete_emitter(*p.emitter_name);
    if (p.animation_sprite) p.animation_sprite->remove();
    if (p.image) p.image->remove();
    if (p.sheet_w) check_out_spritesheet(g, p.image_source, *p.sheet_w, p.sheet_h.value_or(*p.sheet_w));
    g.projectiles.erase(g.projectiles.begin() + static_cast<std::ptrdiff_t>(index));
}

void remove_enemy_projectile(Game& g, std::size_t index) {
    if (index >= g.enemy_projectiles.size()) return;
    if (g.enemy_projectiles[index].image) g.enemy_projectiles[index].image->remove();
    g.enemy_projectiles.erase(g.enemy_projectiles.begin() + static_cast<std::ptrdiff_t>(index));
}

void remove_all_projectiles(Game& g) {
    for (std::size_t i = g.projectiles.size(); i-- > 0;) remove_projectile(g, i);
    for (std::size_t i = g.enemy_projectiles.size(); i-- > 0;) remove_enemy_projectile(g, i);
}

void remove_all_projectiles_except_mines(Game& g) {
    for (std::size_t i = g.projectiles.size(); i-- > 0;)
        if (g.projectiles[i].ptype != "mine") remove_projectile(g, i);
    for (std::size_t i = g.enemy_projectiles.size(); i-- > 0;) remove_enemy_projectile(g, i);
}

void remove_tower_beams(Game& g, int slot) {
    // Newest first; removing entry i leaves every lower index in place.
    for (std::size_t i = g.projectiles.size(); i-- > 0;)
        if (is_beam(g.projectiles[i]) && g.projectiles[i].tower_id == slot) remove_projectile(g, i);
}

} // namespace game
