// The final enemy on the field, frame by frame: its approach and stand-off, the balls that take towers
// and money by value (target choice, retargeting, the quota and its refund), the end mode and the
// retreat, the three-barrel salvos, its death with balls in flight, and a picture of it mid-salvo.
#include "core/Final_enemy.hpp"

#include "campaign/Levels.hpp"
#include "core/Enemy.hpp"
#include "core/Enemy_damage.hpp"
#include "core/Frame_loop.hpp"
#include "core/Game.hpp"
#include "core/Projectile.hpp"
#include "core/Tower.hpp"
#include "core/Tower_upgrade.hpp"
#include "menus/Upgrademenu.hpp"
#include "platform/Sprite.hpp"
#include "support/Game_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

using game::KillStep;
using game::TowerType;
using testing_support::GameFixture;
using testing_support::GameOptions;

constexpr double stop_x = 750;
constexpr double mid_y = 384;

// Frames of 30 ms (TIME_FACTOR 1) that run the engine and the enemies' step of the frame loop; the
// game has been running for t0 ms.
struct Boss : ::testing::Test {
    static constexpr double t0 = 10000;
    std::unique_ptr<GameFixture> fx;
    double t = 0;

    void SetUp() override {
        fx = std::make_unique<GameFixture>();
        fx->pf().on_app_event({});
        game::initialize(g());
        g().rng.seed(21);
        g().ship.money = 0;
        t = t0;
        fx->step(t);
        g().clock.game_time = t;
    }
    game::Game& g() { return fx->g(); }
    static double at(double ms) { return t0 + ms; }

    // A boss at (x, y); on its stop line it stands in the first frame.
    game::Enemy& spawn(double x = stop_x, double y = mid_y) {
        game::add_enemy(g(), x, y, "final_enemy");
        return g().enemies.back();
    }
    game::Enemy& boss() { return g().enemies.at(0); }
    game::FinalEnemyState& st() { return *g().enemies.at(0).boss; }
    std::vector<game::FinalEnemyBall>& balls() { return st().special_projectiles; }

    // A tower with these steps, paid for outside the ship's money; answers its total cost.
    double build(int slot, TowerType type, int a1 = 0, int a2 = 0, int a3 = 0) {
        const double money = g().ship.money;
        g().ship.money = 1e6;
        EXPECT_TRUE(game::set_tower(g(), slot, type));
        g().ship.money = money;
        game::Tower& tw = g().towers.at(slot);
        tw.ability1 = a1;
        tw.ability2 = a2;
        tw.ability3 = a3;
        return *game::get_total_tower_cost(g(), slot);
    }

    void frame() {
        t += 30;
        fx->step(t);
        game::advance_clocks(g(), t);
        game::enemies_update(g());
    }
    void run_to(double ms) {
        while (t + 30 <= at(ms)) frame();
    }
    // Frames until the boss has launched a ball, at most ms.
    bool run_until_launch(double ms) {
        const std::size_t n = g().enemies.empty() ? 0 : balls().size();
        while (t + 30 <= at(ms)) {
            frame();
            if (!g().enemies.empty() && balls().size() > n) return true;
        }
        return false;
    }
    // Frames until the first ball has taken its prize or gone, at most ms.
    void run_until_ball_done(double ms) {
        while (t + 30 <= at(ms) && !g().enemies.empty() && !balls().empty() && !balls().front().on_delete)
            frame();
    }
};

TEST_F(Boss, DrivesInToItsStopLineExactlyAndStandsThere) {
    game::Enemy& e = spawn(stop_x + 10);
    EXPECT_EQ(e.min_distance, stop_x); // no random addition
    EXPECT_DOUBLE_EQ(e.damage, 71 * g().enemy_tuning.damage_adjustment);
    ASSERT_TRUE(e.boss);
    EXPECT_TRUE(e.boss->first_appearance);
    EXPECT_TRUE(e.boss->special_projectiles.empty() && e.boss->towers_killed.empty());
    frame();
    EXPECT_NEAR(boss().image->x(), stop_x + 10 - 70 * 0.01 * 0.85, 1e-9);
    EXPECT_FALSE(st().stand);
    while (!st().stand && t < at(2000)) frame();
    ASSERT_TRUE(st().stand);
    const double stood_at = st().special_last_shot;
    EXPECT_EQ(stood_at, t);
    EXPECT_LE(boss().image->x(), stop_x);
    EXPECT_GT(boss().image->x(), stop_x - 1);
    const double x = boss().image->x();
    run_to(5000);
    EXPECT_EQ(boss().image->x(), x);
}

// With no towers the first ball goes to the ship 8 s after the boss stood and takes the whole
// quota at once; no ball follows, and 20 s after that launch the boss drives off the screen.
TEST_F(Boss, WithNoTowersOneBallTakesTheWholeQuotaFromTheShipAndTheBossRetreats) {
    spawn();
    g().ship.money = 500;
    frame();
    const double stood = st().special_last_shot;
    ASSERT_TRUE(run_until_launch(20000));
    const double launched = t;
    EXPECT_GT(launched, stood + 8000);
    EXPECT_LE(launched, stood + 8030);
    ASSERT_EQ(balls().size(), 1u);
    EXPECT_EQ(balls()[0].id, 0);
    EXPECT_FALSE(balls()[0].type);
    EXPECT_EQ(balls()[0].m, 7300);
    // Drawn above every layer.
    EXPECT_EQ(balls()[0].image->parent(), g().pf.stage().get());

    run_until_ball_done(20000);
    EXPECT_EQ(g().ship.money, 500 - 7300);
    EXPECT_EQ(st().so_far_killed_value, 7300);
    ASSERT_EQ(st().towers_killed.size(), 1u);
    EXPECT_EQ(st().towers_killed[0].m, 7300);
    // The ball fades out and goes; the quota is taken, so nothing more is launched.
    const std::shared_ptr<platform::Sprite> image = balls()[0].image;
    run_to(launched - t0 + 19000);
    EXPECT_TRUE(balls().empty());
    EXPECT_FALSE(image->alive());
    EXPECT_EQ(g().sprites.active_spritesheets.count({std::string(game::bossball_sheet), 49, 49}), 0u);
    EXPECT_EQ(boss().image->x(), stop_x);

    // The retreat: right at the boss's speed, gone 312 px beyond the edge, without reward.
    run_to(launched - t0 + 20060);
    EXPECT_GT(boss().image->x(), stop_x);
    double last_x = 0;
    while (!g().enemies.empty() && t < at(120000)) {
        ASSERT_TRUE(balls().empty());
        last_x = boss().image->x();
        frame();
    }
    EXPECT_TRUE(g().enemies.empty());
    EXPECT_LE(last_x, 1024 + 312);
    EXPECT_GT(last_x, 1024 + 312 - 70 * 0.01 * 0.85);
    EXPECT_EQ(g().ship.money, 500 - 7300);
}

// A ball's target changes under it: it chooses again, and takes what its new target is worth.
TEST_F(Boss, ABallWhoseTargetIsSoldUpgradedOrNoLongerTheShipChoosesAgain) {
    enum class Change { sold, upgraded, tower_built };
    struct Case {
        Change change;
        int expected_slot;
    };
    const Case cases[] = {
        {Change::sold,        2},
        {Change::upgraded,    1}, // chosen again, at its new value
        {Change::tower_built, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.change));
        SetUp();
        if (c.change != Change::tower_built) {
            build(1, TowerType::cannon, 2, 0, 0);
            build(2, TowerType::laser);
        }
        spawn();
        ASSERT_TRUE(run_until_launch(9000));
        game::FinalEnemyBall& ball = balls().back();
        EXPECT_EQ(ball.id, c.change == Change::tower_built ? 0 : 1);
        double refund = 0;
        switch (c.change) {
        case Change::sold:
            refund = game::sell_refund(g(), 1);
            game::sell_tower(g(), 1);
            break;
        case Change::upgraded:
            g().towers.at(1).ability2 = 1;
            break;
        case Change::tower_built:
            build(3, TowerType::tesla);
            break;
        }
        const double value = *game::get_total_tower_cost(g(), c.expected_slot);
        // A sold tower keeps its slot while it fades out.
        run_to(t - t0 + 450);
        EXPECT_EQ(balls().back().id, c.expected_slot);
        EXPECT_EQ(balls().back().m, value);
        EXPECT_EQ(balls().back().type, KillStep::random);
        run_until_ball_done(20000);
        EXPECT_EQ(st().so_far_killed_value, value);
        ASSERT_EQ(st().towers_killed.size(), 1u);
        EXPECT_EQ(st().towers_killed[0].m, value);
        EXPECT_EQ(g().ship.money, refund);
        run_to(t - t0 + 500);
        EXPECT_FALSE(g().towers.count(c.expected_slot));
    }
}

// A sold tower is gone for the player, who has the refund: during its 400 ms fade a ball about to
// reach it turns to another tower, and a ball launched then never picks it.
TEST_F(Boss, ATowerSoldDuringItsFadeIsNoLongerATarget) {
    build(1, TowerType::cannon, 2, 0, 0);
    const double laser = build(2, TowerType::laser);
    build(3, TowerType::tesla);
    spawn();
    ASSERT_TRUE(run_until_launch(9000));
    ASSERT_EQ(balls().back().id, 1);
    const platform::Vec2 to = game::get_slot_position(g(), 1);
    auto distance = [&] {
        return std::hypot(balls().back().image->x() - to.x, balls().back().image->y() - to.y);
    };
    while (distance() > 20 && t < at(30000)) frame(); // five frames away
    const double refund = game::sell_refund(g(), 1);
    game::sell_tower(g(), 1);
    // A new ball in the fade would pick the most valuable free tower: not the sold one.
    EXPECT_EQ(game::final_enemy_find_tower_to_kill(g(), boss()).slot, 2);
    frame();
    EXPECT_EQ(balls().back().id, 2);
    EXPECT_EQ(balls().back().m, laser);
    run_until_ball_done(30000);
    ASSERT_EQ(st().towers_killed.size(), 1u);
    EXPECT_EQ(st().towers_killed[0].m, laser);
    EXPECT_EQ(g().ship.money, refund);
    run_to(t - t0 + 500);
    EXPECT_FALSE(g().towers.count(1));
    EXPECT_FALSE(g().towers.count(2));
    EXPECT_TRUE(g().towers.count(3));
}

TEST_F(Boss, ABallArrivingAfterTheQuotaWasFilledVanishesAndTakesNothing) {
    build(4, TowerType::missile);
    spawn();
    ASSERT_TRUE(run_until_launch(9000));
    const std::shared_ptr<platform::Sprite> image = balls().back().image;
    st().so_far_killed_value = 7300; // another ball took the rest meanwhile
    while (!balls().empty() && t < at(20000)) frame();
    EXPECT_TRUE(balls().empty());
    EXPECT_FALSE(image->alive());
    EXPECT_TRUE(st().towers_killed.empty());
    run_to(t - t0 + 1000);
    EXPECT_TRUE(g().towers.count(4));
    EXPECT_EQ(g().ship.money, 0);
    EXPECT_EQ(g().sprites.active_spritesheets.count({std::string(game::bossball_sheet), 49, 49}), 0u);
}

// Worth more than the rest of the quota: the tower goes whole and the difference comes back.
TEST_F(Boss, ATowerWorthMoreThanTheRestIsTakenWholeAndTheExcessRefunded) {
    const double value = build(5, TowerType::cannon, 5, 0, 0);
    spawn();
    st().so_far_killed_value = 7000;
    ASSERT_TRUE(run_until_launch(9000));
    EXPECT_EQ(balls().back().m, value);
    run_until_ball_done(20000);
    EXPECT_EQ(st().so_far_killed_value, 7300);
    EXPECT_EQ(st().towers_killed.back().m, value);
    EXPECT_EQ(g().ship.money, value - 300);
    run_to(t - t0 + 500);
    EXPECT_FALSE(g().towers.count(5));
}

// The order of the choice: a tech tower once, a tower of ten or more steps once, one of nine with no
// finished path twice, then the free tower nearest the quota, then the ship.
TEST_F(Boss, TargetChoice) {
    struct TowerSpec {
        int slot;
        TowerType type;
        int a1, a2, a3;
    };
    struct Case {
        const char* name;
        std::vector<TowerSpec> towers;
        std::vector<std::optional<KillStep>> taken; // what the boss has taken before
        std::vector<int> in_focus;                  // slots other balls fly to
        int slot;
        std::optional<KillStep> step;
    };
    const Case cases[] = {
        {"equal tech towers: the lower slot",
         {{6, TowerType::spelltower, 1, 0, 0},
          {3, TowerType::spelltower, 1, 0, 0},
          {1, TowerType::cannon, 5, 5, 0}},
         {},
         {},
         3,                                                                                                                          KillStep::spell  },
        {"the dearer tech tower",
         {{3, TowerType::spelltower, 0, 0, 0}, {6, TowerType::spelltower, 1, 0, 0}},
         {},
         {},
         6,                                                                                                                          KillStep::spell  },
        {"a tech tower taken: the later steps",
         {{3, TowerType::spelltower, 1, 0, 0}, {1, TowerType::cannon, 0, 0, 0}},
         {KillStep::spell},
         {},
         3,                                                                                                                          KillStep::random },
        {"the best tech tower in focus: no other tech tower",
         {{3, TowerType::spelltower, 0, 0, 0},
          {6, TowerType::spelltower, 1, 0, 0},
          {1, TowerType::cannon, 0, 0, 0}},
         {},
         {6},
         1,                                                                                                                          KillStep::random },
        {"ten steps",
         {{2, TowerType::laser, 5, 5, 0}, {7, TowerType::cannon, 4, 3, 3}},
         {},
         {},
         2,                                                                                                                          KillStep::bigger9},
        {"ten steps taken once",
         {{2, TowerType::laser, 5, 5, 0}, {7, TowerType::missile, 3, 3, 3}},
         {KillStep::bigger9},
         {},
         7,                                                                                                                          KillStep::no5    },
        {"nine steps, a finished path",
         {{2, TowerType::laser, 5, 4, 0}, {7, TowerType::cannon, 1, 0, 0}},
         {},
         {},
         2,                                                                                                                          KillStep::random },
        {"nine steps taken twice",
         {{7, TowerType::missile, 3, 3, 3}},
         {KillStep::no5, KillStep::no5},
         {},
         7,                                                                                                                          KillStep::random },
        {"nine steps taken once",                               {{7, TowerType::missile, 3, 3, 3}},         {KillStep::no5}, {},  7, KillStep::no5    },
        {"random: most valuable free, lower slot among equals",
         {{5, TowerType::laser, 2, 0, 0}, {4, TowerType::cannon, 2, 0, 0}, {8, TowerType::tesla, 3, 0, 0}},
         {},
         {8},
         4,                                                                                                                          KillStep::random },
        {"everything in focus: the ship",                       {{4, TowerType::cannon, 0, 0, 0}},          {},              {4}, 0, std::nullopt     },
        {"no towers: the ship",                                 {},                                         {},              {},  0, std::nullopt     },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (const TowerSpec& s : c.towers) build(s.slot, s.type, s.a1, s.a2, s.a3);
        spawn();
        for (const auto& step : c.taken) st().towers_killed.push_back({step, 100});
        for (int slot : c.in_focus) {
            game::FinalEnemyBall ball;
            ball.id = slot;
            balls().push_back(ball);
        }
        const game::KillTarget target = game::final_enemy_find_tower_to_kill(g(), boss());
        EXPECT_EQ(target.slot, c.slot);
        EXPECT_EQ(target.type, c.step);
        balls().clear();
    }
}

// In end mode (a wave callback) the boss sends no ball and never retreats; a ball already flying
// still takes its prize.
TEST_F(Boss, EndModeStopsLaunchesAndTheRetreatButNotABallInFlight) {
    const double value = build(2, TowerType::laser, 1, 1, 0);
    spawn();
    ASSERT_TRUE(run_until_launch(9000));
    ASSERT_TRUE(game::run_wave_callback(g(), "final_enemy_set_end_mode"));
    EXPECT_FALSE(st().first_appearance);
    run_until_ball_done(20000);
    EXPECT_EQ(st().so_far_killed_value, value);
    const double launched = st().special_last_shot;
    run_to(launched - t0 + 60000);
    ASSERT_EQ(g().enemies.size(), 1u);
    EXPECT_TRUE(balls().empty());
    EXPECT_EQ(st().special_last_shot, launched);
    EXPECT_EQ(boss().image->x(), stop_x);
}

// Salvos of three missiles 600 ms apart, 5000 ms from the third to the next first, from the three
// barrels at 173, 180 and 187 degrees, at half a missile's speed with the boss's damage.
// Frames of 30 ms: the first barrel after the pause leaves in the frame at 6240 ms.
TEST_F(Boss, SalvoBarrelsTimesAndDirections) {
    spawn();
    struct Shot {
        double time, direction, x, y;
    };
    std::vector<Shot> shots;
    while (t < at(7000)) {
        const std::size_t n = g().enemy_projectiles.size();
        frame();
        for (std::size_t i = n; i < g().enemy_projectiles.size(); ++i) {
            const game::Projectile& p = g().enemy_projectiles[i];
            shots.push_back({t, p.direction, p.x(), p.y()});
            EXPECT_EQ(p.ptype, game::ProjectileKind::missile);
            EXPECT_DOUBLE_EQ(p.speed, 7.5);
            EXPECT_DOUBLE_EQ(p.damage, boss().damage);
            EXPECT_DOUBLE_EQ(p.image->rotation(), p.direction);
            EXPECT_EQ(p.image->parent(), g().layers.enemylayergroup.get());
        }
    }
    const Shot expected[] = {
        {at(30),   173, stop_x - 95,  mid_y + 45},
        {at(630),  180, stop_x - 115, mid_y     },
        {at(1230), 187, stop_x - 95,  mid_y - 45},
        {at(6240), 173, stop_x - 95,  mid_y + 45},
        {at(6840), 180, stop_x - 115, mid_y     },
    };
    ASSERT_EQ(shots.size(), std::size(expected));
    for (std::size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shots[i].time, expected[i].time);
        EXPECT_DOUBLE_EQ(shots[i].direction, expected[i].direction);
        EXPECT_DOUBLE_EQ(shots[i].x, expected[i].x);
        EXPECT_DOUBLE_EQ(shots[i].y, expected[i].y);
    }
}

TEST_F(Boss, OutOfRangeItHoldsFire) {
    game::Enemy& e = spawn(1224);
    e.range = 100;
    run_to(3000);
    EXPECT_TRUE(g().enemy_projectiles.empty());
}

// Killed while a barrel comes due in its 100 ms fade: no missile from the wreck, no ball either, and
// its balls go with it without taking anything, also one that reaches its tower during the fade.
TEST_F(Boss, ADestroyedBossFiresNothingAndItsBallsTakeNothing) {
    build(1, TowerType::cannon);
    spawn();
    ASSERT_TRUE(run_until_launch(9000));
    // In the next frame barrel 2 comes due, and a second ball as well.
    st().barrel = 2;
    boss().reload_time = g().clock.game_time - 590;
    st().special_last_shot = g().clock.game_time - 7990;
    const std::size_t missiles = g().enemy_projectiles.size();
    // The ball one step short of its tower.
    const platform::Vec2 p = game::get_slot_position(g(), 1);
    balls().back().image->set_position(p.x + 2, p.y);
    const std::shared_ptr<platform::Sprite> image = balls().back().image;
    EXPECT_TRUE(game::enemy_take_damage(g(), 0, boss().current_life));
    EXPECT_EQ(boss().mode, game::EnemyMode::dead);
    const double money = g().ship.money; // with the kill money
    while (!g().enemies.empty() && t < at(30000)) {
        EXPECT_LE(balls().size(), 1u);
        frame();
    }
    EXPECT_TRUE(g().enemies.empty());
    EXPECT_EQ(g().enemy_projectiles.size(), missiles);
    EXPECT_FALSE(image->alive());
    EXPECT_EQ(g().sprites.active_spritesheets.count({std::string(game::bossball_sheet), 49, 49}), 0u);
    run_to(t - t0 + 1000);
    EXPECT_TRUE(g().towers.count(1));
    EXPECT_EQ(g().ship.money, money);
}

// The balls are on the stage, outside the game's layers: a ball fading out when the game goes must
// go with it, and its fade must not call into the game afterwards.
TEST_F(Boss, BallsGoWithTheGame) {
    spawn();
    ASSERT_TRUE(run_until_launch(9000));
    run_until_ball_done(20000);
    ASSERT_TRUE(balls().front().on_delete);
    const std::weak_ptr<platform::Sprite> image = balls().front().image;
    fx->end_game();
    EXPECT_TRUE(image.expired() || !image.lock()->alive());
    fx->step(t + 1000);
}

// Level 16 with its defence and the boss standing mid-salvo, two balls on their way: to be looked
// at. The balls fly above every layer, the boss stands on the ground among the enemies.
TEST(BossSnapshot, MidSalvoWithBallsInFlight) {
    GameOptions o;
    o.level = 16;
    o.quiet = true;
    GameFixture f(o);
    game::Game& g = f.g();
    f.start();
    g.rng.seed(16);
    f.step(100);
    game::set_background(g, "ice");
    game::set_enemy_shadows_visible(g);
    g.ship.money = 1e6;
    const TowerType defence[] = {TowerType::cannon,  TowerType::missile, TowerType::laser,
                                 TowerType::tesla,   TowerType::cannon,  TowerType::spelltower,
                                 TowerType::missile, TowerType::laser};
    for (int slot = 1; slot <= 8; ++slot) game::set_tower(g, slot, defence[slot - 1]);
    g.ship.money = 2000;
    game::add_enemy(g, 1000, 330, "final_enemy");
    game::add_enemy(g, 900, 120, "tank");
    game::add_enemy(g, 950, 600, "large_tank");
    for (game::Enemy& e : g.enemies) e.life = e.current_life = 1e9;
    double stamp = f.last_stamp();
    // Two launches some seconds apart, the second one just out of the boss.
    std::size_t launched = 0;
    while (stamp < 40000 && launched < 2) {
        stamp += 33;
        f.step(stamp);
        game::FinalEnemyState& st = *g.enemies.at(0).boss;
        if (st.special_projectiles.size() > launched) {
            ++launched;
            if (launched == 1) st.special_last_shot -= 7000;
        }
    }
    ASSERT_EQ(launched, 2u);
    // A salvo starts at once; the picture is taken as its third missile leaves.
    game::Enemy& firing = g.enemies.at(0);
    firing.boss->barrel = 1;
    firing.reload_time = g.clock.game_time - firing.cooldown;
    const double salvo_from = g.clock.game_time;
    while (firing.boss->barrel != 1 || firing.reload_time <= salvo_from) {
        stamp += 33;
        f.step(stamp);
        ASSERT_LT(stamp, 60000);
    }
    const game::Enemy& boss = g.enemies.at(0);
    ASSERT_EQ(boss.boss->special_projectiles.size(), 2u);
    for (const game::FinalEnemyBall& b : boss.boss->special_projectiles) {
        EXPECT_EQ(b.image->parent(), g.pf.stage().get());
        EXPECT_GT(*g.pf.stage()->index_of(b.image.get()), *g.pf.stage()->index_of(g.layers.mainframe.get()));
    }
    EXPECT_EQ(boss.image->parent(), g.layers.groundgroup.get());
    EXPECT_GE(g.enemy_projectiles.size(), 2u);
    EXPECT_TRUE(f.snapshot("final_enemy_mid_salvo"));
}

} // namespace
