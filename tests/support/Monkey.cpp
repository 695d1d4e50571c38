// The monkey's gestures and frame steps, the checks after each frame, and the run with its tally.
#include "support/Monkey.hpp"

#include "campaign/Levels.hpp"
#include "core/Game.hpp"
#include "menus/Final_screen.hpp"
#include "menus/Menu_load.hpp"
#include "platform/DisplayObject.hpp"
#include "platform/Image.hpp"
#include "platform/Rng.hpp"
#include "platform/Text.hpp"
#include "saves/Savegame.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <sstream>
#include <vector>

namespace testing_support {

namespace {

// Far above anything play makes, far below what would swamp a frame.
constexpr std::size_t max_enemies = 1500;
constexpr std::size_t max_projectiles = 6000;
constexpr std::size_t max_specialballs = 300;
constexpr std::size_t max_display_objects = 60000;
constexpr std::size_t max_live_emitters = 1000;
// The clocks are sums and differences of frame stamps: recomputed after a pause they may differ from
// the value they stopped at in the last bits. A span booked twice puts them back by whole frames.
constexpr double clock_rounding_ms = 1e-6;
// The final enemy's balls take money, so it may go below 0, but never by more than a tower's worth
// many times over; above the save files' limit a level file would be refused.
constexpr double min_money = -1e6;
constexpr double overlay_grace_ms = 2000;

// Texts that stand for one overlay each: two of them on screen are two overlays of one kind.
constexpr std::string_view single_texts[] = {
    "Paused", "> Easy <", "> Yes <", "You won!", "skip dialog >>", "Make them pay. Again! >>",
};

void walk(const platform::DisplayObject& o, const std::function<void(const platform::DisplayObject&)>& fn) {
    if (!o.alive()) return;
    fn(o);
    if (auto* group = const_cast<platform::DisplayObject&>(o).as_group())
        for (const auto& c : group->children()) walk(*c, fn);
}

std::string bad(const std::string& what, double v) {
    std::ostringstream s;
    s << what << " = " << v;
    return s.str();
}

std::string check_numbers(const game::Game& g) {
    auto finite = [](double v) { return std::isfinite(v); };
    const auto& c = g.clock;
    for (const auto& [name, v] : {
             std::pair{"current_time",            c.current_time                    },
             std::pair{"game_time",               c.game_time                       },
             std::pair{"time_delta",              c.time_delta                      },
             std::pair{"TIME_FACTOR",             c.TIME_FACTOR                     },
             std::pair{"total_pause_time",        c.total_pause_time                },
             std::pair{"game_pause_current_time", c.game_pause_current_time         },
             std::pair{"ship.life",               g.ship.life                       },
             std::pair{"ship.maxlife",            g.ship.maxlife                    },
             std::pair{"ship.money",              g.ship.money                      },
             std::pair{"objective_money",         g.campaign.objective_money        },
             std::pair{"spell_effectstrength",    g.tech.spell_effectstrength       },
             std::pair{"spell_duration",          g.tech.spell_duration             },
             std::pair{"spell_cooldown",          g.tech.spell_cooldown             },
             std::pair{"current_level_starttime", g.campaign.current_level_starttime},
             std::pair{"current_wave_starttime",  g.campaign.current_wave_starttime }
    })
        if (!finite(v)) return bad(name, v);
    for (const game::Enemy& e : g.enemies) {
        const std::string who = "enemy " + std::string(game::etype_name(e.etype)) + " ";
        if (!finite(e.current_life)) return bad(who + "current_life", e.current_life);
        if (!finite(e.direction)) return bad(who + "direction", e.direction);
        if (!finite(e.speed)) return bad(who + "speed", e.speed);
        if (e.image && (!finite(e.image->x()) || !finite(e.image->y())))
            return bad(who + "x", e.image->x()) + ", y = " + std::to_string(e.image->y());
    }
    for (const auto* list : {&g.projectiles, &g.enemy_projectiles})
        for (const game::Projectile& p : *list) {
            const std::string who = "projectile " + std::string(game::projectile_kind_name(p.ptype)) + " ";
            for (const auto& [name, v] : {
                     std::pair{"direction", p.direction},
                     std::pair{"speed",     p.speed    },
                     std::pair{"damage",    p.damage   }
            })
                if (!finite(v)) return bad(who + name, v);
            if (p.image && (!finite(p.image->x()) || !finite(p.image->y())))
                return bad(who + "x", p.image->x()) + ", y = " + std::to_string(p.image->y());
        }
    for (const auto& [slot, t] : g.towers)
        for (const auto& [name, value] : game::saved_tower_fields(t))
            if (const double* v = std::get_if<double>(&value); v && !finite(*v))
                return bad("tower " + std::to_string(slot) + " " + name, *v);
    for (const auto& clock : g.spelleffects.items)
        if (clock && (!finite(clock->reload_time) || !finite(clock->cooldown)))
            return bad("spelleffects reload_time", clock->reload_time) +
                   ", cooldown = " + std::to_string(clock->cooldown);
    return "";
}

} // namespace

// Game time stands still while paused and only grows otherwise, so a frame that puts it back, or a
// negative frame share, is paused time booked twice (beyond rounding); and while the same dialog,
// info panel, help overlay or standing "Paused" is up from one check to the next, the battle must
// not move.
std::string Invariants::check_clocks(const game::Game& g) {
    const game::Clock& c = g.clock;
    Holders now;
    if (game::is_storyscreen_open(g)) now.dialog = g.storyscreens.storyline_appeared_time;
    if (!g.infopanels.infotext_pointer.empty()) now.panel = g.infopanels.infotext_pointer.front();
    if (game::pause_overlay_stands(g)) now.overlay = g.pause_overlay.pause_menu;
    now.help = g.gamemenu.info_screen;
    std::string broken;
    if (c.time_delta < -clock_rounding_ms) {
        broken = bad("time ran back: time_delta", c.time_delta);
    } else if (c.TIME_FACTOR < -clock_rounding_ms / game::Clock::faktor) {
        broken = bad("time ran back: TIME_FACTOR", c.TIME_FACTOR);
    } else if (game_time_ && c.game_time < *game_time_ - clock_rounding_ms) {
        broken = bad("time ran back: game_time", c.game_time) + " after " + std::to_string(*game_time_);
    } else if (total_pause_time_ && c.total_pause_time < *total_pause_time_) {
        broken = bad("time ran back: total_pause_time", c.total_pause_time) + " after " +
                 std::to_string(*total_pause_time_);
    } else if (game_time_ && c.game_time > *game_time_ + clock_rounding_ms) {
        const char* holder = now.dialog && now.dialog == held_.dialog      ? "a dialog"
                             : now.panel && now.panel == held_.panel       ? "an info panel"
                             : now.overlay && now.overlay == held_.overlay ? "\"Paused\""
                             : now.help && now.help == held_.help          ? "the help overlay"
                                                                           : nullptr;
        if (holder)
            broken = bad(std::string("battle ran under ") + holder + ": game_time advanced by",
                         c.game_time - *game_time_);
    }
    game_time_ = c.game_time;
    total_pause_time_ = c.total_pause_time;
    held_ = std::move(now);
    return broken;
}

std::string Invariants::check(const game::Game& g) {
    if (std::string numbers = check_numbers(g); !numbers.empty()) return "not finite: " + numbers;
    if (std::string clocks = check_clocks(g); !clocks.empty()) return clocks;
    if (g.ship.money < min_money || g.ship.money >= game::saved_money_limit)
        return bad("money out of range: ship.money", g.ship.money);
    if (g.ship.life < 0 || g.ship.life > g.ship.maxlife)
        return bad("life out of range: ship.life", g.ship.life);
    if (g.ship.maxlife <= 0) return bad("life out of range: ship.maxlife", g.ship.maxlife);
    if (g.enemies.size() > max_enemies)
        return bad("unbounded: enemies", static_cast<double>(g.enemies.size()));
    if (g.projectiles.size() + g.enemy_projectiles.size() > max_projectiles)
        return bad("unbounded: projectiles",
                   static_cast<double>(g.projectiles.size() + g.enemy_projectiles.size()));
    if (g.effects.particles->emitter_count() > max_live_emitters)
        return bad("unbounded: live emitters", static_cast<double>(g.effects.particles->emitter_count()));
    if (g.Specialballs.size() > max_specialballs)
        return bad("unbounded: Specialballs", static_cast<double>(g.Specialballs.size()));
    if (g.infopanels.infotext_pointer.size() > 1)
        return bad("two overlays: info panels", static_cast<double>(g.infopanels.infotext_pointer.size()));
    if (g.alerts && g.alerts->open_count() > 1)
        return bad("two overlays: alerts", static_cast<double>(g.alerts->open_count()));

    // The display tree: rings are the groups holding tagged ring images; overlays are counted by
    // the texts that only they show.
    std::size_t objects = 0;
    std::set<const platform::DisplayObject*> rings;
    std::map<std::string_view, int> texts;
    std::map<std::string, int> buy_popups;
    walk(*g.pf.stage(), [&](const platform::DisplayObject& o) {
        ++objects;
        if (dynamic_cast<const platform::Image*>(&o) && (o.has_tag("build_id") || o.has_tag("upgrade_id")) &&
            on_screen(o))
            rings.insert(o.parent());
        if (const auto* t = dynamic_cast<const platform::Text*>(&o)) {
            for (std::string_view s : single_texts)
                if (t->text() == s) ++texts[s];
            if (t->text() == "Buy" && o.parent())
                if (auto id = o.parent()->tag_text("spell_id")) ++buy_popups[*id];
        }
    });
    if (objects > max_display_objects) return bad("unbounded: display objects", static_cast<double>(objects));
    if (rings.size() > 1) return bad("two rings open", static_cast<double>(rings.size()));
    if (g.buildmenu.imagegroup && g.upgrademenu.imagegroup) return "two rings open: build and upgrade";
    // An overlay that is closing fades out over at most 1.5 s while its successor may already be
    // up: two of a kind count as two open only when they stay together longer than any fade.
    std::map<std::string, int> doubles;
    for (const auto& [text, n] : texts)
        if (n > 1) doubles["\"" + std::string(text) + "\""] = n;
    for (const auto& [id, n] : buy_popups)
        if (n > 1) doubles["Buy pop-ups of " + id] = n;
    for (auto it = double_since_.begin(); it != double_since_.end();)
        it = doubles.count(it->first) ? std::next(it) : double_since_.erase(it);
    for (const auto& [what, n] : doubles) {
        const double since = double_since_.emplace(what, g.clock.current_time).first->second;
        if (g.clock.current_time - since > overlay_grace_ms)
            return bad("two overlays for " + std::to_string(static_cast<long>(g.clock.current_time - since)) +
                           " ms: " + what,
                       n);
    }

    if (game_is_running(g) && g.sound.audio)
        for (int ch = 1; ch <= platform::Audio::channel_count; ++ch)
            if (g.sound.audio->is_paused(ch))
                return "channel " + std::to_string(ch) + " paused while the game runs";
    return "";
}

void seed_saves(GameFixture& f, int highest) {
    game::Game& g = f.g();
    for (int level = 1; level <= highest; ++level) {
        g.campaign.current_level = level;
        g.ship.money = g.start_values.money + 150 * level;
        game::save_level(g, level);
    }
    game::close_load_menu(g);
    game::open_load_menu(g, game::LoadMenuMode::start);
}

namespace {

struct PendingTouch {
    double at = 0; // stamp at or after which it is posted
    platform::TouchPhase phase = platform::TouchPhase::began;
    platform::Vec2 p;
    std::int64_t id = 1;
};

class Monkey {
  public:
    Monkey(GameFixture& f, const MonkeyOptions& o) : f_(f), g_(f.g()), o_(o), rng_(o.seed * 7919 + 17) {}

    void act(MonkeyReport& report) {
        // A player in a battle mostly watches; on a screen that holds the game they tap about.
        // Storms come seldom in a battle, or the battle would hardly move on.
        const bool running = game_is_running(g_);
        // Now and then the monkey only watches a battle for a while, on a slow device: so a
        // level can be lost (a crash, the final screen) or won.
        if (watching_ > 0 && running) {
            --watching_;
            return;
        }
        watching_ = 0;
        if (running && rng_.unit() < 0.002) {
            watching_ = 300 + static_cast<int>(rng_.upto(2700));
            ++report.actions["watch"];
            return;
        }
        if (rng_.unit() < (running ? 0.8 : 0.3)) return;
        double r = 0.4 + 0.6 * rng_.unit();
        if (running && r >= 0.89 && r < 0.97 && rng_.unit() < 0.7) r = 0.4 + 0.49 * rng_.unit();
        auto count = [&report](const char* what) { ++report.actions[what]; };
        const platform::Vec2 p = point();
        if (r < 0.66) {
            f_.press(p.x, p.y);
            count("press");
        } else if (r < 0.71) {
            f_.tap(p.x, p.y);
            count("tap");
        } else if (r < 0.77) {
            // A long hold, perhaps sliding a little: the sell entry wants 700 ms.
            const double hold = 200 + rng_.unit() * 1800;
            const std::int64_t id = rng_.unit() < 0.8 ? 1 : 2;
            later(0, platform::TouchPhase::began, p, id);
            if (rng_.unit() < 0.5) later(hold / 2, platform::TouchPhase::moved, jitter(p, 8), id);
            later(hold, rng_.unit() < 0.9 ? platform::TouchPhase::ended : platform::TouchPhase::cancelled,
                  jitter(p, 8), id);
            count("hold");
        } else if (r < 0.82) {
            f_.press(p.x, p.y);
            if (rng_.unit() < 0.5)
                f_.press(p.x, p.y);
            else
                later(20 + rng_.unit() * 120, platform::TouchPhase::began, p),
                    later(40 + rng_.unit() * 140, platform::TouchPhase::ended, p);
            count("double");
        } else if (r < 0.89) {
            // A drag or a flick: the level chooser, the ion cannon's aim, a finger across the field.
            const platform::Vec2 to = rng_.unit() < 0.5 ? point() : jitter(p, 200);
            const int steps = 2 + static_cast<int>(rng_.upto(8));
            const double dt = 10 + rng_.unit() * 40;
            later(0, platform::TouchPhase::began, p);
            for (int i = 1; i <= steps; ++i) {
                const double t = static_cast<double>(i) / steps;
                later(dt * i, platform::TouchPhase::moved, {p.x + (to.x - p.x) * t, p.y + (to.y - p.y) * t});
            }
            later(dt * (steps + (rng_.unit() < 0.5 ? 0 : 1)), platform::TouchPhase::ended, to);
            count("drag");
        } else if (r < 0.94) {
            // A pause storm: the pause button again and again, a frame or two apart.
            const int n = 1 + static_cast<int>(rng_.upto(5));
            if (const auto b = g_.gamemenu.pause_button) {
                const auto box = content_box(*b);
                if (box)
                    for (int i = 0; i < n; ++i) {
                        const platform::Vec2 at{box->x + box->w / 2, box->y + box->h / 2};
                        later(i * 25.0, platform::TouchPhase::began, at);
                        later(i * 25.0 + 5, platform::TouchPhase::ended, at);
                    }
            }
            count("pause_storm");
        } else if (r < 0.97) {
            const int n = 1 + static_cast<int>(rng_.upto(4));
            for (int i = 0; i < n; ++i)
                f_.headless().app_event(rng_.unit() < 0.5 ? platform::AppEvent::suspend
                                                          : platform::AppEvent::resume);
            count("suspend_storm");
        } else if (rng_.unit() < 0.3) {
            // Phases a touch screen sends when touches are lost or taken over: a finger that moves
            // or lifts with no touch down, a second "began" on a finger already down, a cancel.
            static constexpr platform::TouchPhase phases[] = {
                platform::TouchPhase::began, platform::TouchPhase::moved, platform::TouchPhase::ended,
                platform::TouchPhase::cancelled};
            const int n = 1 + static_cast<int>(rng_.upto(3));
            for (int i = 0; i < n; ++i)
                later(i * 10.0, phases[rng_.upto(4) - 1], jitter(p, 30), rng_.unit() < 0.7 ? 1 : 3);
            count("stray_phases");
        } else {
            // Two fingers at once.
            later(0, platform::TouchPhase::began, p, 1);
            later(0, platform::TouchPhase::began, point(), 2);
            later(30 + rng_.unit() * 300, platform::TouchPhase::ended, p, 1);
            later(30 + rng_.unit() * 600, platform::TouchPhase::ended, p, 2);
            count("two_fingers");
        }
    }

    // The next frame's length: mostly a phone's frames, sometimes none, sometimes a stall of up to
    // a minute.
    double frame_step() {
        if (watching_ > 0) return 30 + rng_.unit() * 270;
        const double r = rng_.unit();
        if (r < 0.05) return 0;
        if (r < 0.82) return 14 + rng_.unit() * 20;
        if (r < 0.93) return 34 + rng_.unit() * 400;
        if (r < 0.985) return 400 + rng_.unit() * 4600;
        return 5000 + rng_.unit() * 55000;
    }

    void post_due(double stamp) {
        std::stable_sort(pending_.begin(), pending_.end(),
                         [](const PendingTouch& a, const PendingTouch& b) { return a.at < b.at; });
        std::size_t n = 0;
        while (n < pending_.size() && pending_[n].at <= stamp) {
            const PendingTouch& t = pending_[n++];
            f_.touch(t.phase, t.p.x, t.p.y, t.id);
        }
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
    }
    void drop_pending() { pending_.clear(); }

  private:
    void later(double ms, platform::TouchPhase phase, platform::Vec2 p, std::int64_t id = 1) {
        pending_.push_back({f_.last_stamp() + ms, phase, p, id});
    }

    platform::Vec2 jitter(platform::Vec2 p, double r) {
        return {p.x + (rng_.unit() * 2 - 1) * r, p.y + (rng_.unit() * 2 - 1) * r};
    }

    // Mostly inside the box of a live object that listens (a button, a ring entry, a slot, the
    // bar, a slot of the chooser), else anywhere on the view.
    platform::Vec2 point() {
        if (rng_.unit() < 0.75) {
            std::vector<platform::RectF> boxes;
            collect(*g_.pf.stage(), boxes);
            if (!boxes.empty()) {
                // The later in tree order, the nearer the top: the larger of two draws favours what
                // lies in front.
                const auto n = static_cast<std::int64_t>(boxes.size());
                const auto i = std::max(rng_.upto(n), rng_.upto(n)) - 1;
                const platform::RectF& b = boxes[static_cast<std::size_t>(i)];
                const double x0 = std::max(0.0, b.x), x1 = std::min(g_.screen.disp_width, b.x + b.w);
                const double y0 = std::max(0.0, b.y), y1 = std::min(g_.screen.disp_height, b.y + b.h);
                if (x1 > x0 && y1 > y0) return {x0 + rng_.unit() * (x1 - x0), y0 + rng_.unit() * (y1 - y0)};
            }
        }
        return {rng_.unit() * g_.screen.disp_width, rng_.unit() * g_.screen.disp_height};
    }

    void collect(const platform::DisplayObject& o, std::vector<platform::RectF>& out) {
        if (!o.alive() || !o.visible() || o.listeners_below() == 0) return;
        if ((o.touch_listener() || o.tap_listener()) && (o.alpha() > 0 || o.hit_testable()) &&
            o.local_bounds()) {
            if (const auto box = content_box_own(o); box && box->w < 3 * g_.screen.disp_width)
                out.push_back(*box);
        }
        if (auto* group = const_cast<platform::DisplayObject&>(o).as_group())
            for (const auto& c : group->children()) collect(*c, out);
    }

    static std::optional<platform::RectF> content_box_own(const platform::DisplayObject& o) {
        const auto local = o.local_bounds();
        if (!local) return std::nullopt;
        const platform::Vec2 a = o.local_to_content(local->x, local->y);
        const platform::Vec2 b = o.local_to_content(local->x + local->w, local->y + local->h);
        return platform::RectF{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                               std::abs(b.y - a.y)};
    }

    GameFixture& f_;
    game::Game& g_;
    const MonkeyOptions& o_;
    platform::Rng rng_;
    std::vector<PendingTouch> pending_;
    int watching_ = 0; // frames of watching left
};

void tally(const game::Game& g, MonkeyReport& r) {
    ++r.screens[what_is_on_screen(g)];
    r.highest_level = std::max(r.highest_level, std::min(g.campaign.current_level, 22));
    if (g.buildmenu.imagegroup) r.visited.insert("build_ring");
    if (g.upgrademenu.imagegroup) r.visited.insert("upgrade_ring");
    for (const auto& m : g.spellmenu.confirm_menu.items)
        if (m) r.visited.insert("buy_popup");
    const game::ActiveSpellEffect& a = g.active_spell_effect;
    if (a.repair || a.emp || a.ioncannon || a.icbm || a.minefield || a.fleet || a.battleship)
        r.visited.insert("technology_fired");
    if (!g.towers.empty()) r.visited.insert("tower_built");
    if (g.crash.crash_cutscene_active) r.visited.insert("crash_cutscene");
    if (g.final_screen.final_screen) r.visited.insert("final_screen");
    if (g.clock.game_running && g.ship.life < g.ship.maxlife / 2) r.visited.insert("ship_below_half");
    if (g.level_chooser.swipe) r.visited.insert("chooser_drag");
    if (g.campaign.current_level == 1 && g.tutorial.tutorial_text && g.tutorial.tutorial_text->alpha() > 0)
        r.visited.insert("tutorial_banner");
    if (g.level_chooser.velocity != 0) r.visited.insert("chooser_fling");
    if (g.clock.game_running && g.campaign.current_level >= 1 && g.campaign.current_level <= 21)
        r.visited.insert("level_" + std::to_string(g.campaign.current_level));
}

} // namespace

std::string_view start_name(MonkeyStart s) {
    switch (s) {
    case MonkeyStart::load_menu:
        return "load_menu";
    case MonkeyStart::tutorial:
        return "tutorial";
    case MonkeyStart::crash_level:
        return "crash_level";
    case MonkeyStart::last_level:
        return "last_level";
    case MonkeyStart::final_screen:
        return "final_screen";
    }
    return "?";
}

namespace {

void run_episode(const MonkeyOptions& o, MonkeyStart start, MonkeyReport& report) {
    GameOptions options;
    options.load_menu = start == MonkeyStart::load_menu;
    if (start == MonkeyStart::crash_level) options.level = 3;
    if (start == MonkeyStart::last_level || start == MonkeyStart::final_screen) options.level = 21;
    options.quiet = start == MonkeyStart::final_screen;
    if (o.phone) {
        options.height = 640;
        options.model = "iPhone";
    }
    GameFixture f(options);
    game::Game& g = f.g();
    f.start();
    g.rng.seed(o.seed);
    f.step(16);
    if (o.saved_levels > 0 && start == MonkeyStart::load_menu) seed_saves(f, o.saved_levels);
    // The ship lost in the crash barrage (whose wave marks the crash level with its own callback):
    // the next running frame starts the cut-scene, so the crash and all that follows it come in
    // every run, whatever the taps do.
    if (start == MonkeyStart::crash_level || start == MonkeyStart::last_level) {
        game::set_absturz(g);
        g.ship.life = 0;
    }
    if (start == MonkeyStart::final_screen) {
        // As the level-end test leaves the game after the last level.
        g.campaign.current_level = 22;
        game::show_final_screen(g);
    }
    Monkey monkey(f, o);
    Invariants invariants;
    const double first_game_time = g.clock.game_time;
    int next_recovery = o.recovery_every;
    // The first time a screen that holds the game comes up, the way out of it is tried soon after,
    // so every screen's way out is proven in every run, not only the screens the clock happens to
    // find.
    std::set<Screen> tried;
    std::string broken_in_recovery;
    auto fail = [&](int frame, const std::string& why) {
        report.failure = "from " + std::string(start_name(start)) + ": " + why;
        report.failed_frame = frame;
        report.frames += frame;
    };
    for (int frame = 1; frame <= o.frames; ++frame) {
        const int level_before = g.campaign.current_level;
        monkey.act(report);
        const double stamp = f.last_stamp() + monkey.frame_step();
        monkey.post_due(stamp);
        f.step(stamp);
        if (level_before > 0 && g.loadmenu.is_open) report.visited.insert("load_menu_from_a_level");
        tally(g, report);
        if (std::string broken = invariants.check(g); !broken.empty()) {
            fail(frame, broken + " on " + std::string(screen_name(what_is_on_screen(g))) + ", level " +
                            std::to_string(g.campaign.current_level));
            return;
        }
        const Screen now = what_is_on_screen(g);
        // Screens that only time ends are left to the monkey; their way out is the wait that
        // follows them, which the periodic recovery proves.
        if (way_out(g, now) && !tried.count(now)) {
            tried.insert(now);
            next_recovery = std::min(next_recovery, frame + static_cast<int>(frame * 31 % 20));
        }
        if (frame >= next_recovery || frame == o.frames) {
            monkey.drop_pending();
            const Screen before = now;
            RecoveryOptions ro;
            ro.after_each_frame = [&] {
                tally(g, report);
                broken_in_recovery = invariants.check(g);
                return broken_in_recovery.empty();
            };
            const RecoveryResult rec = recover(f, ro);
            if (!broken_in_recovery.empty()) {
                fail(frame, broken_in_recovery + " while recovering from " +
                                std::string(screen_name(before)) + ", level " +
                                std::to_string(g.campaign.current_level));
                return;
            }
            ++report.recoveries;
            if (o.verbose)
                std::printf("frame %d level %d: %s -> %s in %d taps\n", frame, g.campaign.current_level,
                            std::string(screen_name(before)).c_str(), rec.running ? "running" : "STUCK",
                            rec.taps);
            if (!rec.running) {
                fail(frame, "stuck on " + std::string(screen_name(rec.stuck)) + " after " +
                                std::to_string(rec.taps) + " taps (" + rec.path + "), level " +
                                std::to_string(g.campaign.current_level));
                return;
            }
            if (std::string broken = invariants.check(g); !broken.empty()) {
                fail(frame, broken + " after recovery, level " + std::to_string(g.campaign.current_level));
                return;
            }
            next_recovery = frame + o.recovery_every / 2 + (frame * 7919) % std::max(1, o.recovery_every);
        }
    }
    report.frames += o.frames;
    report.game_ms += g.clock.game_time - first_game_time;
    report.real_ms += f.last_stamp();
}

} // namespace

MonkeyReport run_monkey(const MonkeyOptions& o) {
    MonkeyReport report;
    for (MonkeyStart start : o.starts) {
        run_episode(o, start, report);
        if (!report.failure.empty()) break;
    }
    return report;
}

} // namespace testing_support
