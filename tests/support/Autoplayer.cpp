// The autoplayer: a simple, honest strategy played by touches on the display objects a player sees.
#include "support/Autoplayer.hpp"

#include "campaign/Crash.hpp"
#include "campaign/Levels.hpp"
#include "campaign/Objectives.hpp"
#include "campaign/Storyscreens.hpp"
#include "campaign/Tutorial_infopanels.hpp"
#include "campaign/Wave_scheduler.hpp"
#include "core/Enemy.hpp"
#include "core/Enemy_types.hpp"
#include "core/Final_enemy.hpp"
#include "core/Tower.hpp"
#include "core/Tower_Data.hpp"
#include "core/Tower_upgrade.hpp"
#include "menus/Buildmenu.hpp"
#include "menus/Final_screen.hpp"
#include "menus/Level_chooser.hpp"
#include "menus/Menu_load.hpp"
#include "menus/Menus.hpp"
#include "menus/Upgrademenu.hpp"
#include "platform/Alerts.hpp"
#include "platform/Input.hpp"
#include "platform/Text.hpp"
#include "technologies/Spelleffects.hpp"
#include "technologies/Spellmenu.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace testing_support {

namespace {

using game::SpellId;
using game::TowerType;

// A level outlasting its schedule by this much game time with no end in sight has stalled.
constexpr double stall_game_ms = 15 * 60 * 1000;
// The game standing paused this long in real time with nothing the player could press has no way out.
constexpr double stuck_paused_ms = 120 * 1000;
// Real time between two decisions in battle, whatever the display's rate, and the frames a press
// waits for the screen to answer.
constexpr double think_ms = 100;
constexpr long answer_frames = 1;
// A player's pace does not follow the display's rate: at least this long between two gestures.
constexpr double answer_ms = 1000.0 / 30;
// A crowd worth a technology, in the weights of its pictures: eight on level 1 (two tanks, eight
// scouts), an eighth less on each level the HUD shows after it, and never below one vessel's: the
// vessels grow stronger from level to level, so a small crowd later takes the towers as long as a
// large one early.
double worth_a_technology(int level) {
    return std::max(1.0, 8 * std::pow(0.88, level - 1));
}
constexpr double menu_look_ms = 1000;

// The defence, slot by slot: what a player who reads the build panel puts where.
constexpr TowerType defence[game::max_towers] = {TowerType::cannon,  TowerType::missile, TowerType::laser,
                                                 TowerType::tesla,   TowerType::cannon,  TowerType::laser,
                                                 TowerType::missile, TowerType::tesla};

// The build ring draws each kind's reach. A tesla whose ring is shorter than this hardly covers the
// stop lines in front of the slots (on a phone it reaches 310): the player puts missiles, whose reach
// no device shortens, where the teslas would stand. The reach is the one last seen on a ring; before
// any ring was opened the player has no reason to doubt the tesla.
constexpr double tesla_least_reach = 350;

bool short_reach(std::optional<double> tesla_reach) {
    return tesla_reach && *tesla_reach < tesla_least_reach;
}

TowerType kind_for(std::optional<double> tesla_reach, int slot) {
    const TowerType kind = defence[slot - 1];
    return kind == TowerType::tesla && short_reach(tesla_reach) ? TowerType::missile : kind;
}

// With towers of short reach the player keeps the technologies for what the towers cannot hold
// alone: a large vessel seen on the screen (drawn twice the size of the others), a stealth generator
// seen (the vessels it hides around it cannot be counted, large ones among them), or the ship
// already below this share of its life.
constexpr double keep_techs_above_life = 0.75;

bool techs_kept(const game::Game& g, std::optional<double> tesla_reach) {
    if (!short_reach(tesla_reach) || g.ship.life < keep_techs_above_life * g.ship.maxlife) return false;
    for (const game::Enemy& e : g.enemies)
        if (e.etype == game::Etype::stealth_gen && enemy_seen(g, e)) return false;
    return !large_vessel_seen(g);
}

// With towers of short reach the technologies carry more of the defence: once every tower stands
// this many steps high, the player saves for the cheapest technology the bar offers for sale before
// raising the towers further.
constexpr int steps_before_technologies = 6;

// The cheapest technology whose price the bar shows (only those not owned carry one) and its price.
std::optional<std::pair<SpellId, double>> cheapest_technology_on_sale(const game::Game& g) {
    std::optional<std::pair<SpellId, double>> best;
    for (SpellId id : game::spell_order) {
        const auto& label = g.spellmenu.cost_text[id];
        if (!label || !label->group || !label->b_text || drawn_alpha(*label->group) <= 0) continue;
        const std::string& t = label->b_text->text();
        if (t.size() < 2 || t[0] != '$') continue;
        const double price = std::strtod(t.c_str() + 1, nullptr);
        if (price > 0 && (!best || price < best->second)) best = std::pair{id, price};
    }
    return best;
}

int entry_of(TowerType t) {
    for (int i = 1; i <= 5; ++i)
        if (game::build_entries[i - 1].ttype == t) return i;
    return 1;
}

// The paths in the order a tower's panel names its strength first: the cannon as sniper, the laser's
// piercing, the missile's splash, the tesla's chain, the tech tower's effect strength.
std::array<int, 3> path_order(TowerType t) {
    switch (t) {
    case TowerType::missile:
        return {1, 3, 2};
    case TowerType::tesla:
        return {1, 3, 2};
    default:
        return {1, 2, 3};
    }
}

char kind_letter(TowerType t) {
    switch (t) {
    case TowerType::cannon:
        return 'C';
    case TowerType::laser:
        return 'L';
    case TowerType::missile:
        return 'M';
    case TowerType::tesla:
        return 'T';
    case TowerType::spelltower:
        return 'S';
    default:
        return 'F';
    }
}

char spell_letter(SpellId id) {
    switch (id) {
    case SpellId::repair:
        return 'R';
    case SpellId::emp:
        return 'E';
    case SpellId::ioncannon:
        return 'I';
    case SpellId::icbm:
        return 'C';
    case SpellId::minefield:
        return 'M';
    case SpellId::fleet:
        return 'F';
    case SpellId::battleship:
        return 'B';
    }
    return '?';
}

void grow(std::optional<platform::RectF>& box, const platform::DisplayObject& d) {
    if (!d.alive() || !d.visible()) return;
    if (auto b = d.local_bounds()) {
        for (auto [x, y] : {
                 std::pair{b->x,        b->y       },
                 std::pair{b->x + b->w, b->y       },
                 std::pair{b->x,        b->y + b->h},
                 std::pair{b->x + b->w, b->y + b->h}
        }) {
            const platform::Vec2 p = d.local_to_content(x, y);
            if (!box) {
                box = platform::RectF{p.x, p.y, 0, 0};
                continue;
            }
            const double x1 = std::max(box->x + box->w, p.x), y1 = std::max(box->y + box->h, p.y);
            box->x = std::min(box->x, p.x);
            box->y = std::min(box->y, p.y);
            box->w = x1 - box->x;
            box->h = y1 - box->y;
        }
    }
    if (auto* group = const_cast<platform::DisplayObject&>(d).as_group())
        for (const auto& c : group->children()) grow(box, *c);
}

// Where a player puts a finger to touch what the object draws: the middle of its drawn box.
std::optional<platform::Vec2> middle(const std::shared_ptr<platform::DisplayObject>& d) {
    if (!d || !d->alive()) return std::nullopt;
    std::optional<platform::RectF> box;
    grow(box, *d);
    if (!box) return std::nullopt;
    return platform::Vec2{box->x + box->w / 2, box->y + box->h / 2};
}

std::shared_ptr<platform::DisplayObject> find_text(const std::shared_ptr<platform::DisplayObject>& d,
                                                   const std::string& text) {
    if (!d || !d->alive()) return nullptr;
    if (auto t = std::dynamic_pointer_cast<platform::Text>(d); t && t->text() == text) return d;
    if (auto* group = d->as_group())
        for (const auto& c : group->children())
            if (auto found = find_text(c, text)) return found;
    return nullptr;
}

void texts_of(const std::shared_ptr<platform::DisplayObject>& d, std::vector<std::string>& out) {
    if (!d || !d->alive()) return;
    if (auto t = std::dynamic_pointer_cast<platform::Text>(d)) out.push_back(t->text());
    if (auto* group = d->as_group())
        for (const auto& c : group->children()) texts_of(c, out);
}

std::vector<std::string> menu_texts(const std::shared_ptr<platform::DisplayObject>& d) {
    std::vector<std::string> out;
    texts_of(d, out);
    return out;
}

bool slot_free(const game::Game& g, int slot) {
    if (g.towers.count(slot)) return false;
    // A sold tower's picture still fading on its slot takes no ring.
    const platform::Vec2 at = game::get_slot_position(g, slot);
    for (const auto& weak : g.upgrademenu.sold)
        if (auto p = weak.lock(); p && p->alive() && std::hypot(p->x() - at.x, p->y() - at.y) < 5)
            return false;
    return true;
}

// The "Paused" word on the screen, standing or fading: a touch on it is a touch on the word.
bool under_paused_word(const game::Game& g, double x, double y) {
    const auto& word = g.pause_overlay.pause_text;
    if (!word || !word->alive()) return false;
    const platform::Vec2 p = word->content_to_local(x, y);
    return word->hit_local(p.x, p.y);
}

double build_price(TowerType t) {
    return game::get_tower_costs(t).value_or(1e9);
}

// The ring shows an entry live for the money and the credit together, but the build goes through only
// when one of them alone covers the price: the player learns to wait for that.
bool can_build(const game::Game& g, TowerType t) {
    const bool tech = t == TowerType::spelltower;
    const double credit = game::build_credit(g, tech);
    return std::max(g.ship.money, credit) >= build_price(t);
}

} // namespace

const char* level_end_name(LevelEnd end) {
    switch (end) {
    case LevelEnd::won:
        return "won";
    case LevelEnd::lost:
        return "lost";
    case LevelEnd::crashed:
        return "crashed";
    case LevelEnd::unfinished:
        return "unfinished";
    }
    return "?";
}

Autoplayer::Autoplayer(GameFixture& fixture, AutoplayerOptions options) : f_(fixture), o_(options) {
    f_.g().rng.seed(o_.seed);
    stamp_ = f_.last_stamp();
}

void Autoplayer::press(double x, double y) {
    f_.press(x, y);
    wait_until_ = frame_ + answer_frames;
    wait_until_stamp_ = stamp_ + answer_ms;
}

bool Autoplayer::run_until(const std::function<bool()>& done, long max_frames) {
    for (long n = 0; n < max_frames; ++n) {
        if (done()) return true;
        if (!failure_.empty()) return false;
        frame();
    }
    return done();
}

bool Autoplayer::play_campaign(long max_frames) {
    return run_until(
        [this] {
            if (!o_.replay_levels.empty()) return replays_done();
            return o_.replay ? replay_running_ : final_screen_seen_;
        },
        max_frames);
}

bool Autoplayer::replays_done() const {
    return replaying_ && replay_index_ >= o_.replay_levels.size() && !row_;
}

bool Autoplayer::hard_now() const {
    return replaying_ ? o_.replays_hard : o_.hard;
}

int Autoplayer::chooser_target() const {
    if (replaying_) return replay_index_ < o_.replay_levels.size() ? o_.replay_levels[replay_index_] : 0;
    return o_.from_level > 1 && !from_level_loaded_ ? o_.from_level : 0;
}

void Autoplayer::frame() {
    act();
    stamp_ += o_.frame_ms;
    spending_frame_ = spending_frame_ || !plan_.empty() || wait_until_ > frame_;
    f_.step(stamp_);
    ++frame_;
    observe();
    if (after_frame) after_frame(*this);
}

// ---- what the screen shows

double Autoplayer::investment() const {
    const game::Game& g = f_.g();
    double sum = 0;
    for (const auto& [slot, t] : g.towers)
        if (slot >= 1 && slot <= game::max_towers) sum += game::get_total_tower_cost(g, slot).value_or(0);
    for (SpellId id : game::spell_order)
        if (g.spells_bought[id].bought && !g.spells_bought[id].storybought.value_or(false))
            sum += g.spells_bought[id].cost;
    return sum;
}

void Autoplayer::begin_row(int level) {
    const game::Game& g = f_.g();
    row_ = LevelRow{};
    row_->level = level;
    row_->attempt = attempts_ + 1;
    row_->hard = hard_now();
    row_->replay = replaying_;
    row_->lowest_life_share = g.ship.maxlife > 0 ? std::min(1.0, g.ship.life / g.ship.maxlife) : 1;
    row_start_game_ms_ = g.clock.game_time;
    row_start_frame_ = frame_;
    playing_level_ = level;
    fired_ = {};
    objective_wave_ = 0;
    last_investment_ = investment();
    last_credit_ = g.campaign.objective_money;
}

std::string Autoplayer::towers_text() const {
    std::ostringstream towers;
    for (const auto& [slot, t] : f_.g().towers) {
        if (slot < 1 || slot > game::max_towers) continue;
        towers << (towers.tellp() > 0 ? " " : "") << slot << kind_letter(t.ttype) << game::upgrade_level(t, 1)
               << game::upgrade_level(t, 2) << game::upgrade_level(t, 3);
    }
    return towers.str();
}

void Autoplayer::end_row(LevelEnd end) {
    if (!row_) return;
    const game::Game& g = f_.g();
    LevelRow& r = *row_;
    r.end = end;
    r.life_share = end == LevelEnd::won ? last_life_ / g.ship.maxlife : 0;
    r.money_left = last_money_;
    r.game_ms = g.clock.game_time - row_start_game_ms_;
    r.frames = frame_ - row_start_frame_;
    if (end == LevelEnd::lost || end == LevelEnd::crashed) {
        r.lost_frame = r.frames;
        r.lowest_life_share = 0;
    }
    // A loss has cleared the field already: the towers as they stood the frame before.
    r.towers = end == LevelEnd::lost ? towers_seen_ : towers_text();
    std::ostringstream techs;
    r.techs_fired = 0;
    for (SpellId id : game::spell_order) {
        const int n = fired_[game::spell_index(id)];
        r.techs_fired += n;
        if (n) techs << spell_letter(id) << n;
    }
    r.techs = techs.str();
    if (r.replay) {
        // Its end seen: back to the load menu for the next one.
        leaving_ = true;
        ++replay_index_;
    } else if (!o_.replay_levels.empty() && r.level == o_.replays_after_level && end != LevelEnd::lost) {
        replaying_ = true;
        leaving_ = true;
    }
    rows_.push_back(r);
    row_.reset();
    playing_level_ = 0;
}

void Autoplayer::observe() {
    game::Game& g = f_.g();
    paused_.look(g);
    if (const auto reach = drawn_tesla_reach(g)) tesla_reach_ = reach;
    const int n = static_cast<int>(g.levels.size());
    // Money the player paid: what stands on the field and is owned grew by it, less the credit used.
    const double inv = investment();
    if (row_ && spending_frame_ && inv > last_investment_) {
        const double credit_used = std::max(0.0, last_credit_ - g.campaign.objective_money);
        row_->money_spent += std::max(0.0, inv - last_investment_ - credit_used);
    }
    last_investment_ = inv;
    last_credit_ = g.campaign.objective_money;
    spending_frame_ = false;

    for (SpellId id : game::spell_order) {
        const bool running = game::spell_record(g, id) != nullptr;
        if (running && !was_running_[game::spell_index(id)]) ++fired_[game::spell_index(id)];
        was_running_[game::spell_index(id)] = running;
    }

    if (row_) {
        // The panels shown, each by the callback that opens it.
        if (!g.infopanels.infotext_pointer.empty() && g.infopanels.infotext_pointer.back() != last_panel_) {
            last_panel_ = g.infopanels.infotext_pointer.back();
            std::string shown;
            for (const auto& t : menu_texts(last_panel_))
                for (const game::InfoPanel& p : game::info_panels())
                    if (t == game::info_panel_text(g, p)) shown = std::string(p.name);
            row_->panels.push_back(shown.empty() ? "?" : shown);
        }
        // The objective each waiting wave asked for.
        // The crash marks every wave spawned: the count before it is the one that tells.
        const game::Level* level =
            g.crash.crash_cutscene_active ? nullptr : game::level_record(g, playing_level_);
        if (level) {
            // A waiting wave spawns only once its objective is fulfilled.
            while (objective_wave_ < static_cast<int>(level->waves.size()) &&
                   level->waves[static_cast<std::size_t>(objective_wave_)].spawned) {
                const game::Wave& w = level->waves[static_cast<std::size_t>(objective_wave_++)];
                if (w.condition && !w.condition->empty()) row_->objectives.push_back(*w.condition);
            }
            int spawned = 0;
            for (const game::Wave& w : level->waves) spawned += w.spawned;
            row_->waves_spawned = std::max(row_->waves_spawned, spawned);
            row_->waves = static_cast<int>(level->waves.size());
        }
    }

    if (g.final_screen.final_screen) {
        final_screen_seen_ = true;
        if (!o_.replay_levels.empty()) replaying_ = true;
    }
    if (replay_tapped_ && !g.final_screen.final_screen && g.clock.game_running) replay_running_ = true;

    // The ship lost: on the crash level the cut-scene, anywhere else the load menu in its game-over mode.
    if (row_ && g.crash.crash_cutscene_active && !crash_seen_ && g.campaign.current_level == playing_level_) {
        crash_seen_ = true;
        end_row(LevelEnd::crashed);
    }
    if (!g.crash.crash_cutscene_active) crash_seen_ = false;
    if (row_ && g.loadmenu.is_open) {
        // A replay is played once: its loss is its row, and the next replay follows.
        const bool replay = row_->replay;
        end_row(LevelEnd::lost);
        if (!replay) {
            lost_pending_ = true;
            if (++attempts_ >= o_.attempts_per_level)
                failure_ = "level " + std::to_string(rows_.back().level) + " lost";
        }
    }
    if (row_ && g.campaign.current_level != playing_level_) end_row(LevelEnd::won);
    if (replaying_) {
        // Only the level resumed counts; the one a won replay leads into is left at once.
        if (!row_ && replay_chosen_ && !g.loadmenu.is_open && g.campaign.current_level == chooser_target()) {
            replay_chosen_ = false;
            begin_row(g.campaign.current_level);
        }
    } else if (!row_ && !g.loadmenu.is_open && g.campaign.current_level >= 1 &&
               g.campaign.current_level <= n &&
               g.campaign.current_level != (rows_.empty() ? 0 : rows_.back().level)) {
        attempts_ = 0;
        lost_pending_ = false;
        begin_row(g.campaign.current_level);
    } else if (!row_ && !g.loadmenu.is_open && lost_pending_ && g.campaign.current_level >= 1 &&
               g.campaign.current_level <= n) {
        lost_pending_ = false;
        begin_row(g.campaign.current_level);
    }
    if (row_) {
        last_life_ = g.ship.life;
        last_money_ = g.ship.money;
        if (g.ship.maxlife > 0)
            row_->lowest_life_share = std::min(row_->lowest_life_share, g.ship.life / g.ship.maxlife);
        if (frame_ % 30 == 0 || g.ship.life < 0.1 * g.ship.maxlife) towers_seen_ = towers_text();
    }

    // A level that never ends, or a game that stays paused with nothing that resumes it.
    if (row_) {
        if (const game::Level* level = game::level_record(g, g.campaign.current_level)) {
            double schedule = 0;
            for (const game::Wave& w : level->waves) schedule += w.delay;
            if (g.clock.game_time - row_start_game_ms_ > schedule + stall_game_ms) {
                const auto objective = game::get_current_objective(g);
                failure_ = "level " + std::to_string(g.campaign.current_level) + " never ends (" +
                           std::to_string(g.enemies.size()) + " enemies on the field, next wave waits for " +
                           (objective ? *objective : std::string("its delay")) + ")";
            }
        }
    }
    if (g.clock.game_running || g.title_card.titlelayergroup || g.crash.crash_cutscene_active)
        paused_since_ = -1;
    else if (paused_since_ < 0)
        paused_since_ = stamp_;
    else if (stamp_ - paused_since_ > stuck_paused_ms && failure_.empty())
        failure_ = "paused for " + std::to_string(static_cast<int>((stamp_ - paused_since_) / 1000)) +
                   " s with nothing on screen that resumes the game (level " +
                   std::to_string(g.campaign.current_level) + ")";
}

// ---- acting

void Autoplayer::act() {
    game::Game& g = f_.g();
    if (frame_ < wait_until_ || stamp_ < wait_until_stamp_) return;
    if (!plan_.empty()) {
        auto step = std::move(plan_.front());
        plan_.erase(plan_.begin());
        step();
        return;
    }
    if (act_on_screens()) return;
    // A ring left open by a refused step (on level 1 it holds the game paused) closes with a touch
    // beside it.
    if (g.active_slot_id != 0) {
        press(g.screen.disp_width * 0.75, g.screen.disp_height * 0.3);
        return;
    }
    if (!g.clock.game_running) return;
    if (leaving_) {
        leave_to_menu();
        return;
    }
    if (stamp_ < next_think_ - 1e-6) return;
    next_think_ = stamp_ + think_ms;
    act_in_battle();
}

// The screens that stand the game still, in the order a player deals with them.
bool Autoplayer::act_on_screens() {
    game::Game& g = f_.g();
    if (auto& fs = g.final_screen; fs.final_screen && !fs.leaving) {
        if (replaying_) {
            // Back to the load menu for the replays.
            if (replays_done() || fs.final_screen->alpha() < 1) return true;
            if (auto p = middle(find_text(fs.final_screen, "Back to main menu. >>"))) press(p->x, p->y);
            return true;
        }
        if (!o_.replay || replay_tapped_) return true;
        if (fs.final_screen->alpha() < 1) return true; // let it fade in, as a player would
        if (auto p = middle(find_text(fs.final_screen, "Make them pay. Again! >>"))) {
            press(p->x, p->y);
            replay_tapped_ = true;
        }
        return true;
    }
    if (g.alerts && g.alerts->open_count() > 0) {
        if (const auto no = g.alerts->button_position(2)) press(no->x, no->y);
        return true;
    }
    if (g.loadmenu.is_open) {
        auto& m = g.loadmenu;
        leaving_ = false;
        if (m.difficulty_chooser) {
            const char* difficulty = hard_now() ? "> Hard <" : "> Easy <";
            for (const char* label : {"> Yes <", difficulty})
                if (auto p = middle(find_text(m.difficulty_chooser, label))) {
                    press(p->x, p->y);
                    if (replaying_ && label == difficulty) replay_chosen_ = true;
                    break;
                }
            return true;
        }
        if (m.buttons_dead || replays_done()) return true;
        // A player looks at the menu a moment before choosing.
        if (menu_opened_at_ < 0) menu_opened_at_ = stamp_;
        if (stamp_ - menu_opened_at_ < menu_look_ms) return true;
        if (drag_from_menu()) return true;
        // After a loss the level is played again from the Resume button; a first visit starts anew.
        const bool resume = replaying_ || lost_pending_ || (o_.from_level > 1 && !from_level_loaded_);
        auto button = resume ? m.loadbutton : m.newbutton;
        auto caption = resume ? m.load_blue : m.txt_load2;
        if (resume && o_.from_level > 1) from_level_loaded_ = true;
        if (auto p = middle(caption ? std::static_pointer_cast<platform::DisplayObject>(caption) : button))
            press(p->x, p->y);
        return true;
    }
    menu_opened_at_ = -1;
    if (g.crash.crash_cutscene_active || g.title_card.titlelayergroup) return true;
    if (game::is_storyscreen_open(g)) {
        if (auto p = middle(g.storyscreens.skip_all_button)) press(p->x, p->y);
        return true;
    }
    if (game::infotext_open(g)) {
        // Read it, then tap it away.
        if (auto p = middle(g.infopanels.infotext_pointer.back());
            p && g.infopanels.infotext_pointer.back()->alpha() >= 1)
            press(p->x, p->y);
        return true;
    }
    // The help overlay (a tap aimed at an enemy high on the field can land on its button) goes with
    // a tap on it.
    if (g.gamemenu.info_screen) {
        if (auto p = middle(g.gamemenu.info_screen)) press(p->x, p->y);
        return true;
    }
    if (g.pause_overlay.pause_menu) {
        if (leaving_) {
            // The way out to the load menu, once the overlay has faded in far enough to read.
            if (g.pause_overlay.pause_menu->alpha() >= 0.9)
                if (auto p = middle(g.pause_overlay.back_main_menu)) press(p->x, p->y);
            return true;
        }
        // "Paused" is tapped once it stands; while it fades away after a resume the battle is on.
        if (!paused_.stands()) return false;
        if (auto p = middle(g.pause_overlay.pause_text)) {
            press(p->x, p->y);
            paused_.tapped(g);
        }
        return true;
    }
    return false;
}

// The way to a chosen level: the debug button that unlocks every level, then a slow drag of the
// level chooser until that level stands in its middle.
bool Autoplayer::drag_from_menu() {
    game::Game& g = f_.g();
    const int target = chooser_target();
    if (target == 0) return false;
    // The replays choose among the levels the campaign reached: nothing to unlock.
    if (!replaying_ && !unlocked_) {
        auto p = middle(find_text(g.loadmenu.image, "Unlock all Levels"));
        if (!p) return false;
        press(p->x, p->y);
        unlocked_ = true;
        menu_opened_at_ = -1; // it reopens: look again
        return true;
    }
    auto& c = g.level_chooser;
    if (!c.image || c.level_slots.empty()) return false;
    const int at = game::get_closest_level(g);
    if (at == target && c.level_chosen == at) return false;
    const platform::Vec2 o = c.image->local_to_content(0, 0);
    // One slot a step, over a few frames, let go a frame after the last move: no fling.
    const double step = at < target ? -c.bild_abstand : c.bild_abstand;
    f_.touch(platform::TouchPhase::began, o.x, o.y);
    plan_.push_back([this, o, step] { f_.touch(platform::TouchPhase::moved, o.x, o.y + step / 2); });
    plan_.push_back([this, o, step] { f_.touch(platform::TouchPhase::moved, o.x, o.y + step); });
    plan_.push_back([] {});
    plan_.push_back([this, o, step] {
        f_.touch(platform::TouchPhase::ended, o.x, o.y + step);
        wait_until_ = frame_ + 10;
        wait_until_stamp_ = stamp_ + 10 * answer_ms / 2;
    });
    return true;
}

void Autoplayer::act_in_battle() {
    game::Game& g = f_.g();
    // No tower is sold to a final-enemy ball: a ball whose tower is sold flies on to the next one, and
    // the final enemy stays until its balls have taken their whole quota.
    if (tap_balls()) return;
    if (const auto objective = game::get_current_objective(g);
        objective && !game::objective_fullfilled(g, *objective) && follow_objective(*objective))
        return;
    if (fire_techs()) return;
    build_or_upgrade();
}

bool Autoplayer::build(int slot, int entry) {
    game::Game& g = f_.g();
    const platform::Vec2 at = game::get_slot_position(g, slot);
    press(at.x, at.y);
    plan_.push_back([this, slot, entry] {
        game::Game& g = f_.g();
        if (g.active_slot_id != slot || !g.buildmenu.imagegroup) return;
        const platform::Vec2 at = game::get_slot_position(g, slot);
        const platform::Vec2 o = game::get_buildslot_position(entry);
        press(at.x + o.x, at.y + o.y);
    });
    return true;
}

bool Autoplayer::upgrade(int slot, int path) {
    game::Game& g = f_.g();
    const platform::Vec2 at = game::get_slot_position(g, slot);
    press(at.x, at.y);
    plan_.push_back([this, slot, path] {
        game::Game& g = f_.g();
        if (g.active_slot_id != slot || !g.upgrademenu.imagegroup) return;
        const platform::Vec2 at = game::get_slot_position(g, slot);
        const platform::Vec2 o = game::get_upgradeslot_position(path);
        press(at.x + o.x, at.y + o.y);
    });
    return true;
}

bool Autoplayer::buy_tech(SpellId id) {
    game::Game& g = f_.g();
    auto grey = g.spellmenu.image_grey[id];
    auto p = middle(grey ? grey : g.spellmenu.image[id]);
    if (!p) return false;
    press(p->x, p->y);
    plan_.push_back([this, id] {
        game::Game& g = f_.g();
        const auto& menu = g.spellmenu.confirm_menu[id];
        if (!menu) return;
        // The pop-up rises to its place first.
        plan_.push_back([this, id] {
            game::Game& g = f_.g();
            const auto& menu = g.spellmenu.confirm_menu[id];
            if (!menu) return;
            if (auto p = middle(find_text(menu->group, "Buy"))) press(p->x, p->y);
        });
        wait_until_ = frame_ + static_cast<long>(game::confirm_open_ms / o_.frame_ms) + 2;
    });
    return true;
}

bool Autoplayer::fire_tech(SpellId id) {
    game::Game& g = f_.g();
    auto p = middle(g.spellmenu.image[id]);
    if (!p) return false;
    press(p->x, p->y);
    if (id == SpellId::ioncannon || id == SpellId::minefield) {
        // Aimed at the heaviest crowd seen: the ion cannon once, the mines a few steps ahead of it.
        plan_.push_back([this, id] {
            game::Game& g = f_.g();
            double best_x = g.screen.disp_width * 0.6, best_y = g.screen.disp_height / 2;
            if (const auto crowd = heaviest_crowd(g)) {
                best_x = crowd->x;
                best_y = crowd->y;
            }
            if (id == SpellId::ioncannon) {
                if (g.tech.aim_ion) press(best_x, best_y);
                return;
            }
            for (int k = 0; k < 6; ++k)
                plan_.push_back([this, k, best_x, best_y] {
                    if (!f_.g().tech.cast_mines) return;
                    press(std::max(450.0, best_x - 60.0 * (k / 2)), best_y + (k % 2 ? 40 : -40));
                });
        });
    }
    return true;
}

// The pause button, then (on the overlay) the way back to the main menu.
bool Autoplayer::leave_to_menu() {
    auto p = middle(f_.g().gamemenu.pause_button);
    if (!p) return false;
    press(p->x, p->y);
    return true;
}

bool Autoplayer::tap_balls() {
    game::Game& g = f_.g();
    for (const game::Specialball& b : g.Specialballs)
        // A ball flying over the pause or sound button, or under the "Paused" still fading away, is
        // left until it has passed: the touch would press the button or pause again.
        if (b.freezetime > 0 && b.image && b.image->alive() && b.image->alpha() > 0.5 &&
            !game::on_game_menu_button(g, b.image->x(), b.image->y()) &&
            !under_paused_word(g, b.image->x(), b.image->y())) {
            press(b.image->x(), b.image->y());
            return true;
        }
    return false;
}

bool Autoplayer::follow_objective(const std::string& objective) {
    game::Game& g = f_.g();
    const auto bought = [&g](SpellId id) { return g.spells_bought[id].bought; };
    if (objective == "build_tower" || objective == "build_spell_tower") {
        const bool tech = objective == "build_spell_tower";
        const TowerType t = tech ? TowerType::spelltower : kind_for(tesla_reach_, 1);
        if (!can_build(g, t)) return false;
        for (int slot = 1; slot <= game::max_towers; ++slot)
            if (slot_free(g, slot)) {
                const TowerType kind = tech ? TowerType::spelltower : kind_for(tesla_reach_, slot);
                if (!can_build(g, kind)) return false;
                return build(slot, entry_of(kind));
            }
        return false;
    }
    if (objective == "upgrade_tower" || objective == "upgrade_spell_tower") {
        const bool tech = objective == "upgrade_spell_tower";
        for (const auto& [slot, t] : g.towers) {
            if (slot < 1 || slot > game::max_towers || (t.ttype == TowerType::spelltower) != tech) continue;
            for (int path : path_order(t.ttype))
                if (auto price = game::next_upgrade_price(t, path);
                    price && *price <= game::upgrade_funds(g, tech))
                    return upgrade(slot, path);
        }
        return false;
    }
    if (objective == "activate_repair_spell") {
        if (!bought(SpellId::repair)) return buy_tech(SpellId::repair);
        if (game::spell_ready(g, SpellId::repair)) return fire_tech(SpellId::repair);
        return false;
    }
    if (objective == "buy_battleship") {
        if (bought(SpellId::battleship) && game::spell_ready(g, SpellId::battleship))
            return fire_tech(SpellId::battleship);
        return false;
    }
    if (objective == "buy_spell") {
        for (SpellId id : game::spell_order)
            if (!bought(id) && g.spells_bought[id].cost > 0 && g.spells_bought[id].cost <= g.ship.money)
                return buy_tech(id);
        return false;
    }
    if (objective == "activate_spell") {
        for (SpellId id : game::spell_order)
            if (bought(id) && game::spell_ready(g, id)) return fire_tech(id);
        return false;
    }
    return false;
}

bool Autoplayer::fire_techs() {
    game::Game& g = f_.g();
    const auto usable = [&g](SpellId id) {
        return g.spells_bought[id].bought && game::spell_ready(g, id) && !game::spell_record(g, id) &&
               g.spellmenu.image[id] && g.spellmenu.image[id]->alive();
    };
    if (g.ship.life < 0.5 * g.ship.maxlife && usable(SpellId::repair)) return fire_tech(SpellId::repair);
    const auto crowd = heaviest_crowd(g);
    const double worth = worth_a_technology(hud_level(g).value_or(1));
    if (!crowd || crowd->weight < worth || techs_kept(g, tesla_reach_)) return false;
    for (SpellId id : {SpellId::battleship, SpellId::fleet, SpellId::icbm, SpellId::ioncannon, SpellId::emp,
                       SpellId::minefield})
        if (usable(id)) return fire_tech(id);
    return false;
}

bool Autoplayer::build_or_upgrade() {
    game::Game& g = f_.g();
    for (int slot = 1; slot <= game::max_towers; ++slot) {
        if (!slot_free(g, slot)) continue;
        const TowerType kind = kind_for(tesla_reach_, slot);
        if (can_build(g, kind)) return build(slot, entry_of(kind));
        // All slots first: only then is money spent on upgrades.
        return false;
    }
    if (short_reach(tesla_reach_)) {
        int least = 1 << 20;
        for (const auto& [slot, t] : g.towers)
            if (slot >= 1 && slot <= game::max_towers) least = std::min(least, game::upgrade_levels_sum(t));
        if (least >= steps_before_technologies)
            if (const auto next = cheapest_technology_on_sale(g)) {
                if (g.ship.money >= next->second) return buy_tech(next->first);
                return false; // saved for it
            }
    }
    // The cheapest next step of the least raised tower; between equal prices, the path its panel
    // names first. Saving for a path's 1000 step while the other paths' 25s and 50s stay unbought
    // leaves the money idle for whole levels.
    int best_slot = 0, best_path = 0, best_sum = 1 << 20;
    double best_price = 0;
    for (const auto& [slot, t] : g.towers) {
        if (slot < 1 || slot > game::max_towers) continue;
        const int sum = game::upgrade_levels_sum(t);
        if (sum > best_sum) continue;
        for (int path : path_order(t.ttype)) {
            const auto price = game::next_upgrade_price(t, path);
            if (!price) continue;
            if (sum < best_sum || (slot == best_slot && *price < best_price)) {
                best_sum = sum;
                best_slot = slot;
                best_path = path;
                best_price = *price;
            }
        }
    }
    if (best_slot == 0) return false;
    const bool tech = g.towers.at(best_slot).ttype == TowerType::spelltower;
    if (game::upgrade_funds(g, tech) < best_price) return false;
    return upgrade(best_slot, best_path);
}

// ---- the table

std::string Autoplayer::row_header() {
    return "level try end      life lowest  spent   left  techs      game_s  waves  lost_at  towers";
}

std::string Autoplayer::row_text(const LevelRow& r) {
    char line[512];
    std::snprintf(line, sizeof line,
                  "%5d %3d %-8s %4.0f%%   %4.0f%% %6.0f %6.0f  %-9s %7.1f  %2d/%-2d  %7s  %s", r.level,
                  r.attempt, level_end_name(r.end), 100 * r.life_share, 100 * r.lowest_life_share,
                  r.money_spent, r.money_left, r.techs.empty() ? "-" : r.techs.c_str(), r.game_ms / 1000,
                  r.waves_spawned, r.waves, r.lost_frame >= 0 ? std::to_string(r.lost_frame).c_str() : "-",
                  r.towers.c_str());
    return line;
}

} // namespace testing_support
