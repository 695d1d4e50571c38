// Enemies on the field, frame by frame: fire by cooldown, the mine's blast, deploying, stealth
// generators and cloaking cycles, dodges, push-back and stun, the stop line, the height clamp and
// the bombers' attack runs.
#include "core/Enemy.hpp"

#include "core/Enemy_damage.hpp"
#include "core/Frame_loop.hpp"
#include "core/Game.hpp"
#include "core/Projectile.hpp"
#include "platform/Sprite.hpp"
#include "support/Game_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using testing_support::GameFixture;
using testing_support::GameOptions;

constexpr GameOptions phone_options() {
    GameOptions o;
    o.width = 1136;
    o.height = 640;
    o.model = "iPhone5";
    return o;
}

// Frames of 30 ms (TIME_FACTOR 1) that run the engine's timers, tweens and sprites and then the
// enemies' step of the frame loop, with no other module in the way. The game has been running for
// t0 ms, as it has when enemies come in; run_to and at() count from there.
struct Field : ::testing::Test {
    static constexpr double t0 = 10000;
    std::unique_ptr<GameFixture> fx;
    double t = 0;

    void SetUp() override { make({}); }
    void make(GameOptions o) {
        fx = std::make_unique<GameFixture>(o);
        fx->pf().on_app_event({});
        game::initialize(g());
        g().rng.seed(5);
        g().ship.life = g().ship.maxlife = 5000;
        t = t0;
        fx->step(t);
        g().clock.game_time = t;
    }
    static double at(double ms) { return t0 + ms; }
    game::Game& g() { return fx->g(); }
    // Spawned standing on its stop line unless told otherwise.
    game::Enemy& spawn(std::string_view key, double x, double y, bool stand = true) {
        game::add_enemy(g(), x, y, key);
        game::Enemy& e = g().enemies.back();
        if (stand) e.min_distance = x;
        return e;
    }
    game::Enemy& enemy(std::size_t i = 0) { return g().enemies.at(i); }
    void frame() {
        t += 30;
        fx->step(t);
        game::advance_clocks(g(), t);
        game::enemies_update(g());
    }
    void frames_until(double stamp) {
        while (t + 30 <= stamp) frame();
    }
    void run_to(double ms) { frames_until(at(ms)); }
    std::size_t shots() const { return fx->g().enemy_projectiles.size(); }
    // A player shot standing at (x, y), flying right unless aimed.
    game::Projectile shot_at(double x, double y, double direction = 0) {
        game::Projectile p;
        p.image = g().pf.new_group();
        p.image->set_position(x, y);
        p.direction = direction;
        p.speed = 50;
        p.radius = 3;
        return p;
    }
};

struct FireCase {
    const char* key;
    double x;
    double cooldown;
    bool cloaked;
};

TEST_F(Field, FirstShotAtOnceThenByCooldown) {
    const FireCase cases[] = {
        {"super_plane", 700, 1000, false},
        {"tank",        600, 1500, false},
        {"tank",        600, 1500, true }, // cloaked enemies fire too
        {"large_scout", 700, 800,  false},
    };
    for (const FireCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.cloaked ? " cloaked" : ""));
        make({});
        game::Enemy& e = spawn(c.key, c.x, 300);
        e.invisible = c.cloaked;
        e.stealth_cooldown = e.stealth_duration = 1e9; // an own cycle that changes nothing here
        frame();
        ASSERT_EQ(shots(), 1u);
        EXPECT_EQ(enemy().reload_time, at(30));
        const game::Projectile& p = g().enemy_projectiles[0];
        EXPECT_EQ(p.image->x(), c.x + enemy().projectile_adjustment);
        EXPECT_EQ(p.image->y(), 300);
        EXPECT_EQ(p.direction, 180);
        EXPECT_DOUBLE_EQ(p.damage, enemy().damage);
        // Every frame up to the one in which the cooldown has passed, then that frame.
        while (g().clock.game_time + 30 - at(30) < c.cooldown) frame();
        EXPECT_EQ(shots(), 1u);
        frame();
        EXPECT_EQ(shots(), 2u);
    }
}

TEST_F(Field, StunnedEnemyHoldsFireAndFiresOnRelease) {
    spawn("super_plane", 700, 300);
    game::enemy_freeze(g(), 0, 200);
    run_to(210); // released in the movement pass of this frame, after its fire pass
    EXPECT_EQ(shots(), 0u);
    EXPECT_FALSE(enemy().freezed);
    frame();
    EXPECT_EQ(shots(), 1u);
}

TEST_F(Field, MineFiresAndDiesInOneFrame) {
    // Range 20 from a radius of 13: in range within 583 of the shield's centre.
    spawn("mine", 412, 300, false);
    const double money = g().ship.money;
    const double blast = enemy().damage;
    EXPECT_DOUBLE_EQ(blast, 60 * 1.4);
    frame();
    EXPECT_EQ(shots(), 1u);
    ASSERT_EQ(g().enemies.size(), 1u);
    EXPECT_EQ(enemy().mode, game::EnemyMode::dead);
    EXPECT_DOUBLE_EQ(g().ship.life, 5000 - blast);
    EXPECT_GT(g().ship.money, money);
    // Its death fade blasts nothing more, and then it is gone.
    run_to(300);
    EXPECT_DOUBLE_EQ(g().ship.life, 5000 - blast);
    EXPECT_EQ(shots(), 1u);
    EXPECT_TRUE(g().enemies.empty());
}

TEST_F(Field, KilledMineNeverBlastsFromItsDeathFade) {
    // Killed by a tower in range of the shield before it ever fired: its reload is still 0.
    spawn("mine", 412, 300, false);
    game::enemy_take_damage(g(), 0, enemy().life);
    ASSERT_EQ(enemy().mode, game::EnemyMode::dead);
    run_to(300);
    EXPECT_DOUBLE_EQ(g().ship.life, 5000);
    EXPECT_EQ(shots(), 0u);
}

TEST_F(Field, DeployingTypeStopsWhereItUnfoldsAndThenFiresStanding) {
    // Artillery: cooldown 3000, an unfolding of 12 frames from frame 2 in 1200 ms.
    game::Enemy& spawned = spawn("artillery", 850, 300, false);
    const double stop_line = spawned.min_distance;
    frame();
    EXPECT_EQ(shots(), 1u); // first shot while the spawn sprite still plays: no unfolding yet
    EXPECT_EQ(enemy().mode, game::EnemyMode::move);
    run_to(3030);
    EXPECT_EQ(shots(), 2u);
    EXPECT_EQ(enemy().mode, game::EnemyMode::deploy);
    EXPECT_EQ(enemy().enemy_sprite->sequence().start, 2);
    EXPECT_EQ(enemy().enemy_sprite->sequence().count, 12);
    EXPECT_EQ(enemy().enemy_sprite->sequence().time, 1200);
    const double x = enemy().image->x();
    EXPECT_GT(x, stop_line);
    run_to(6000);
    EXPECT_EQ(enemy().mode, game::EnemyMode::deploy);
    EXPECT_EQ(shots(), 2u);
    run_to(6030);
    EXPECT_EQ(enemy().mode, game::EnemyMode::shoot);
    EXPECT_EQ(shots(), 3u);
    EXPECT_EQ(enemy().image->x(), x);
    // The swap gave the spawn sprite's sheet reference back.
    EXPECT_EQ(g().sprites.active_spritesheets.at({"images/Sheets/artillery.png", 150, 112}).counter, 1);
}

TEST_F(Field, GeneratorCloaksItsNeighboursAndTheyShowAgainWhenItGoes) {
    spawn("stealth_gen", 900, 300);
    spawn("tank", 800, 300);
    spawn("tank", 500, 300); // 400 away: out of the generator's 300
    frame();
    EXPECT_TRUE(enemy(1).transitioning);
    EXPECT_FALSE(enemy(2).transitioning);
    EXPECT_FALSE(enemy(0).transitioning); // a generator never covers itself
    run_to(480);
    EXPECT_TRUE(enemy(1).invisible);
    EXPECT_FALSE(enemy(1).transitioning);
    EXPECT_EQ(enemy(1).image->alpha(), 0);

    game::enemy_die(g(), 0);
    frame();
    EXPECT_TRUE(enemy(0).transitioning);
    EXPECT_TRUE(enemy(0).invisible); // not yet a target while it fades in
    frames_until(t + 510);           // the tween's default time: tanks have no fade time of their own
    EXPECT_FALSE(enemy(0).invisible);
    EXPECT_EQ(enemy(0).image->alpha(), 1);
}

TEST_F(Field, CoveredCyclingPlaneStaysCloakedAndResumesItsCycleWhenUncovered) {
    spawn("stealth_gen", 800, 200);
    spawn("super_plane", 700, 200);
    run_to(3000);
    EXPECT_TRUE(enemy(1).invisible); // beyond its own 2000 ms of cloak
    game::enemy_die(g(), 0);
    const double uncovered = t;
    frames_until(uncovered + 1980);
    EXPECT_TRUE(enemy(0).invisible);
    EXPECT_FALSE(enemy(0).transitioning);
    frames_until(uncovered + 2040);
    EXPECT_TRUE(enemy(0).transitioning);
    frames_until(uncovered + 2900); // fades in over its own 800 ms
    EXPECT_FALSE(enemy(0).invisible);
}

TEST_F(Field, DodgeSpinsMovesAndCountsWhenItEnds) {
    game::set_enemy_shadows_visible(g());
    spawn("super_plane", 600, 300);
    frame();
    enemy().min_distance = 560;
    game::plane_evade(g(), 0, shot_at(500, 300));
    EXPECT_EQ(enemy().evade_reload_time, at(30));
    EXPECT_EQ(enemy().enemy_sprite->sequence().start, 5);
    EXPECT_EQ(enemy().enemy_sprite->sequence().count, 30);
    EXPECT_EQ(enemy().shadow->sequence().start, 5);
    EXPECT_EQ(enemy().shadow->x(), 18);
    EXPECT_EQ(enemy().evade_counter, 10000);
    // 50 ms of delay and 200 ms of flight: it ends in the frame at 300, before that frame's advance.
    run_to(270);
    EXPECT_EQ(enemy().evade_counter, 10000);
    frame();
    EXPECT_EQ(enemy().image->y(), 220);
    EXPECT_NEAR(enemy().image->x(), 570 - 2.55, 1e-9);
    EXPECT_EQ(enemy().evade_counter, 9999);
    EXPECT_EQ(enemy().evade_reload_time, at(270));
    EXPECT_EQ(enemy().enemy_sprite->sequence().count, 1);
    EXPECT_EQ(enemy().shadow->sequence().count, 1);
    EXPECT_EQ(g().sprites.active_spritesheets.at({"images/Sheets/plane.png", 36, 66}).counter, 1);

    // Refused for its 1000 ms of cooldown after the dodge ended.
    run_to(1260);
    game::plane_evade(g(), 0, shot_at(400, enemy().image->y()));
    EXPECT_EQ(enemy().evade_reload_time, at(270));
    frame();
    game::plane_evade(g(), 0, shot_at(400, enemy().image->y()));
    EXPECT_EQ(enemy().evade_reload_time, at(1290));
}

// The dodge is started by the hit tests themselves: a real shot coming within the plane's evade
// circle, still short of its hit circle, sets the plane dodging away from it.
TEST_F(Field, ARealShotInTheCollisionPassStartsTheDodge) {
    spawn("super_plane", 600, 300);
    frame();
    ASSERT_TRUE(enemy().evade_radius);
    ASSERT_GT(*enemy().evade_radius, 100 + 3); // the shot below is 100 away: in the evade circle only
    game::Projectile p = game::make_projectile(g(), game::ProjectileKind::cannon_white, 500, 300, 0);
    p.radius = 3;
    g().layers.enemylayergroup->insert(p.image);
    g().projectiles.push_back(std::move(p));
    const double before = enemy().evade_reload_time;
    game::projectiles_collision_detection(g());
    EXPECT_EQ(enemy().evade_reload_time, t);
    EXPECT_NE(enemy().evade_reload_time, before);
    EXPECT_EQ(enemy().enemy_sprite->sequence().start, 5);
}

TEST_F(Field, DodgeRefusals) {
    spawn("evade_plane", 700, 300);
    spawn("super_plane", 700, 400);
    spawn("super_plane", 700, 500);
    frame();
    enemy(0).evade_counter = 0;
    enemy(1).freezed = true;
    enemy(2).mode = game::EnemyMode::dead;
    for (std::size_t i = 0; i < 3; ++i) {
        game::plane_evade(g(), i, shot_at(600, enemy(i).image->y()));
        EXPECT_EQ(enemy(i).evade_reload_time, 0) << i;
    }
    // A shot the predictor says will miss (parallel paths) sets off nothing either.
    enemy(1).freezed = false;
    game::Projectile parallel = shot_at(600, 300);
    parallel.direction = 180;
    game::plane_evade(g(), 1, parallel);
    EXPECT_EQ(enemy(1).evade_reload_time, 0);
}

struct DodgeCase {
    bool phone;
    double y;
    double shot_y;
    double end_y; // -1: the playable height
};

TEST_F(Field, DodgeGoesAwayFromTheShotButNotOverTheEdges) {
    const DodgeCase cases[] = {
        {false, 300, 300, 220}, // at or below the shot's height: up
        {false, 120, 300, 200}, // near the top: down instead
        {false, 400, 300, 480}, // below the shot: down
        {false, 650, 300, 570}, // near the bottom: up instead
        {true,  480, 300, -1 }, // a phone's playable height ends first
    };
    for (const DodgeCase& c : cases) {
        SCOPED_TRACE(c.y);
        make(c.phone ? phone_options() : GameOptions{});
        spawn("super_plane", 700, c.y);
        frame();
        // Aimed at the plane, so that the predictor expects a hit.
        const double aim = std::atan2(c.y - c.shot_y, 700 - 500) * 180 / std::numbers::pi;
        game::plane_evade(g(), 0, shot_at(500, c.shot_y, aim));
        run_to(400);
        EXPECT_EQ(enemy().image->y(), c.end_y < 0 ? g().screen.max_playable_height : c.end_y);
    }
}

struct PushCase {
    const char* key;
    game::EnemyMode mode;
    bool stunned;
    bool accepted;
};

TEST_F(Field, PushBackOnlyInMoveAndNeverOnHeavyTypes) {
    const PushCase cases[] = {
        {"tank",            game::EnemyMode::move,       false, true },
        {"tank",            game::EnemyMode::move,       true,  false},
        {"artillery",       game::EnemyMode::deploy,     false, false},
        {"artillery",       game::EnemyMode::shoot,      false, false},
        {"bomber",          game::EnemyMode::turn_front, false, false},
        {"large_tank",      game::EnemyMode::move,       false, false},
        {"large_artillery", game::EnemyMode::move,       false, false},
        {"large_bomber",    game::EnemyMode::move,       false, false},
        {"shield",          game::EnemyMode::move,       false, false},
        {"mine",            game::EnemyMode::move,       false, false},
        {"final_enemy",     game::EnemyMode::move,       false, false},
    };
    for (const PushCase& c : cases) {
        SCOPED_TRACE(c.key);
        make({});
        game::Enemy& e = spawn(c.key, 700, 300);
        e.mode = c.mode;
        e.freezed = c.stunned;
        game::enemy_pushback(g(), 0, 90, 30);
        EXPECT_EQ(enemy().mode, c.accepted ? game::EnemyMode::pushed : c.mode);
        if (!c.accepted) continue;
        // Ends in the frame at 90 ms, whose movement pass then walks it back by one step.
        run_to(60);
        EXPECT_EQ(enemy().mode, game::EnemyMode::pushed);
        frame();
        EXPECT_EQ(enemy().mode, game::EnemyMode::move);
        EXPECT_NEAR(enemy().image->x(), 730 - 120 * 0.0085, 1e-9);
    }
}

TEST_F(Field, ZeroPushHoldsTheModeUntilItsTweenEndsAndADeathOutlastsIt) {
    spawn("tank", 700, 300, false);
    game::enemy_pushback(g(), 0, 0, 0);
    EXPECT_EQ(enemy().mode, game::EnemyMode::pushed);
    frame();
    EXPECT_EQ(enemy().mode, game::EnemyMode::move);
    EXPECT_NEAR(enemy().image->x(), 700 - 120 * 0.0085, 1e-9); // advanced after the push ended

    game::enemy_pushback(g(), 0, 90, 30);
    enemy().mode = game::EnemyMode::dead;
    run_to(200);
    EXPECT_EQ(enemy().mode, game::EnemyMode::dead);
}

TEST_F(Field, StunRefusals) {
    spawn("mine", 700, 300);
    spawn("tutorial_mine", 700, 400);
    spawn("tank", 700, 500);
    spawn("final_enemy", 800, 300);
    game::enemy_freeze(g(), 0, 500);
    game::enemy_freeze(g(), 1, 500);
    game::enemy_freeze(g(), 3, 500);
    EXPECT_FALSE(enemy(0).freezed);
    EXPECT_FALSE(enemy(1).freezed);
    EXPECT_FALSE(enemy(3).freezed);
    frame();
    game::enemy_freeze(g(), 2, 500);
    EXPECT_TRUE(enemy(2).freezed);
    EXPECT_EQ(enemy(2).freezedtime, at(30));
    frame();
    game::enemy_freeze(g(), 2, 5000); // no renewal, no extension
    EXPECT_EQ(enemy(2).freezedtime, at(30));
    EXPECT_EQ(enemy(2).freezeduration, 500);
}

TEST_F(Field, ZeroStunHoldsTheNextFirePassAndRefusesOthersMeanwhile) {
    spawn("tank", 600, 300);
    game::enemy_freeze(g(), 0, 0);
    game::enemy_freeze(g(), 0, 5000);
    EXPECT_EQ(enemy().freezeduration, 0);
    frame();
    EXPECT_EQ(shots(), 0u);
    EXPECT_FALSE(enemy().freezed);
    frame();
    EXPECT_EQ(shots(), 1u);
}

TEST_F(Field, FarLeftOfItsStopLineItIsPutOntoIt) {
    const double offsets[] = {201, 200};
    for (double d : offsets) {
        SCOPED_TRACE(d);
        make({});
        game::Enemy& e = spawn("tank", 300, 300, false);
        const double stop_line = e.min_distance;
        e.image->set_x(stop_line - d);
        frame();
        EXPECT_EQ(enemy().image->x(), d > 200 ? stop_line : stop_line - d);
    }
}

struct HeightCase {
    bool phone;
    double y;
    double held; // -1: the playable height
};

TEST_F(Field, EnemiesAreHeldOnThePlayableHeight) {
    const HeightCase cases[] = {
        {false, 700, 688},
        {false, -5,  0  },
        {false, 688, 688},
        {true,  600, -1 },
        {true,  490, 490},
    };
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(c.y);
        make(c.phone ? phone_options() : GameOptions{});
        spawn("tank", 800, c.y);
        frame();
        EXPECT_EQ(enemy().image->y(), c.held < 0 ? g().screen.max_playable_height : c.held);
    }
}

struct TurnCase {
    double y_from_middle;
    bool up;
};

TEST_F(Field, BomberTurnsTowardsTheMiddleAndDownFromExactlyTheMiddle) {
    const TurnCase cases[] = {
        {100,  true },
        {1,    true },
        {0,    false},
        {-100, false}
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.y_from_middle);
        make({});
        const double y = g().screen.max_playable_height / 2 + c.y_from_middle;
        spawn("bomber", 520, y);
        frame();
        EXPECT_EQ(enemy().mode, game::EnemyMode::turn_front);
        EXPECT_NEAR(enemy().turn_dir, (c.up ? 1 : -1) * 0.0085 * 350, 1e-12);
        EXPECT_EQ(enemy().image->y() < y, c.up);
    }
}

// Cloaking fades an enemy out over 400 ms: still seen (and not yet hidden) just before, gone after.
TEST_F(Field, CloakingTakesItsFourHundredMilliseconds) {
    spawn("stealth_gen", 900, 300);
    spawn("tank", 800, 300);
    frame();
    ASSERT_TRUE(enemy(1).transitioning);
    const double began = t;
    frames_until(began + 390);
    EXPECT_FALSE(enemy(1).invisible);
    EXPECT_GT(enemy(1).image->alpha(), 0);
    EXPECT_LT(enemy(1).image->alpha(), 0.1);
    frames_until(began + 420);
    EXPECT_TRUE(enemy(1).invisible);
    EXPECT_EQ(enemy(1).image->alpha(), 0);
}

// On its way back out a bomber flies at twice its approach speed (hundredths, times 0.85).
TEST_F(Field, ABomberFliesItsRunBackAtTwiceItsSpeed) {
    game::Enemy& b = spawn("bomber", 600, 400);
    frame(); // TIME_FACTOR 1 from here on
    b.mode = game::EnemyMode::move_back;
    b.image->set_rotation(180);
    const double x = b.image->x();
    frame();
    EXPECT_NEAR(enemy().image->x() - x, enemy().speed * 2 * 0.01 * 0.85, 1e-9);
}

TEST_F(Field, BomberFliesAWholeAttackRunAndComesBackNearItsHeight) {
    game::set_enemy_shadows_visible(g());
    spawn("bomber", 520, 400);
    std::vector<game::EnemyMode> modes{game::EnemyMode::move};
    double right_most = 0;
    for (int i = 0; i < 400 && !(i > 0 && enemy().mode == game::EnemyMode::move); ++i) {
        frame();
        if (enemy().mode != modes.back()) modes.push_back(enemy().mode);
        right_most = std::max(right_most, enemy().image->x());
        // The shadow stays 18 px right of and below the bomber on screen, whatever its heading.
        const platform::Vec2 s = enemy().shadow->local_to_content(0, 0);
        const platform::Vec2 b = enemy().enemy_sprite->local_to_content(0, 0);
        EXPECT_NEAR(s.x - b.x, 18, 1e-6);
        EXPECT_NEAR(s.y - b.y, 18, 1e-6);
    }
    const std::vector<game::EnemyMode> run{game::EnemyMode::move, game::EnemyMode::turn_front,
                                           game::EnemyMode::move_back, game::EnemyMode::turn_back,
                                           game::EnemyMode::move};
    EXPECT_EQ(modes, run);
    EXPECT_EQ(enemy().image->rotation(), 0);
    EXPECT_GE(right_most, 850);
    EXPECT_NEAR(enemy().image->y(), 400, 15);
}

TEST_F(Field, StunnedBomberHaltsItsRunButAStunnedLargeBomberFliesOn) {
    spawn("bomber", 520, 400);
    spawn("large_bomber", 570, 400);
    frame();
    ASSERT_EQ(enemy(0).mode, game::EnemyMode::turn_front);
    ASSERT_EQ(enemy(1).mode, game::EnemyMode::turn_front);
    game::enemy_freeze(g(), 0, 1000);
    game::enemy_freeze(g(), 1, 1000);
    const double bomber_rotation = enemy(0).image->rotation();
    const double bomber_x = enemy(0).image->x();
    const double large_rotation = enemy(1).image->rotation();
    frame();
    EXPECT_EQ(enemy(0).image->rotation(), bomber_rotation);
    EXPECT_EQ(enemy(0).image->x(), bomber_x);
    EXPECT_NE(enemy(1).image->rotation(), large_rotation);
}

TEST_F(Field, ShotReachingTheShieldDamagesTheShip) {
    spawn("super_plane", 700, 300);
    frame();
    ASSERT_EQ(shots(), 1u);
    const double damage = g().enemy_projectiles[0].damage;
    EXPECT_TRUE(game::enemy_collide(g(), 0));
    EXPECT_EQ(shots(), 0u);
    EXPECT_DOUBLE_EQ(g().ship.life, 5000 - damage);
}

} // namespace
