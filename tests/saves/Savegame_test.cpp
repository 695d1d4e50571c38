// The save files: the typed text reader against its rules, the settings file, level files written
// at level starts and read back field by field, hostile files, and a write that fails half-way.
#include "saves/Savegame.hpp"

#include "core/Game.hpp"
#include "core/Tower_types.hpp"
#include "core/Tower_upgrade.hpp"
#include "platform/Files.hpp"
#include "saves/Typed_text.hpp"
#include "support/Console_lines.hpp"
#include "support/Game_fixture.hpp"
#include "technologies/Spelleffects.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/resource.h>

namespace {

using testing_support::GameFixture;
using testing_support::GameOptions;

// Console lines written while fn runs.
template <class F> std::vector<std::string> console_lines(F fn) {
    testing::internal::CaptureStderr();
    fn();
    return testing_support::lines_of(testing::internal::GetCapturedStderr());
}

TEST(TypedText, NumbersAreReadStrictly) {
    const std::pair<const char*, double> numbers[] = {
        {"5000",            5000           },
        {"0.7",             0.7            },
        {"-12.5",           -12.5          },
        {"57142.857142857", 57142.857142857},
        {"1e-05",           1e-05          },
        {".5",              0.5            },
        {"3.",              3              },
        {"-0",              0              },
        {"1E3",             1000           },
    };
    // "-0" passes against 0 because negative zero compares equal to zero. The exponent may carry a
    // minus but no plus: "1e-05" is a number here, "1e+19" below is not.
    for (const auto& [text, value] : numbers) EXPECT_EQ(game::parse_number(text), value) << text;
    for (const char* text : {"1e", "1e-", "inf", "nan", "-inf", "0x10", " 5", "5 ", "1e999", "", "-", ".",
                             "1.2.3", "12abc", "+5", "1e+19"})
        EXPECT_FALSE(game::parse_number(text)) << text;
}

TEST(TypedText, ReaderCutsAtEverySeparatorAndDropsEmptyPieces) {
    auto first_value = [](std::string_view text) {
        auto sections = game::read_typed_text(text, {}).sections;
        if (sections.empty() || sections[0].chunks.empty() || sections[0].chunks[0].items.empty())
            return game::TypedValue{};
        return sections[0].chunks[0].items[0].value;
    };
    EXPECT_EQ(first_value("k|s#s+a=z+-12.5,"), game::TypedValue(-12.5));
    EXPECT_EQ(first_value("k|s#s+a=z+1e+19,"), game::TypedValue{}); // reads "1e"
    EXPECT_EQ(first_value("k|s#s+a=s+,"), game::TypedValue{});      // an empty text is none
    EXPECT_EQ(first_value("k|s#s+a=s+b=c,"), game::TypedValue(std::string("b")));
    EXPECT_EQ(first_value("k|s#s+a=b+yes,"), game::TypedValue{});
    EXPECT_EQ(first_value("k|s#s+a=q+1,"), game::TypedValue{});
    EXPECT_EQ(first_value("k||s##s+a=z+1,,"), game::TypedValue(1.0)); // "||", "##", ",," change nothing
    // A file that begins with "|" loses its first real section: the first piece is the kind.
    auto sections = game::read_typed_text("|main#|sound#s+a=z+1,", {}).sections;
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].name, "sound");
    // Heads are taken as plain texts.
    sections = game::read_typed_text("level|tower#cannon,2,s+range=z+3,#repair,", [](std::string_view) {
                   return std::size_t{2};
               }).sections;
    ASSERT_EQ(sections[0].chunks.size(), 2u);
    EXPECT_EQ(sections[0].chunks[0].heads, (std::vector<std::string>{"cannon", "2"}));
    EXPECT_EQ(sections[0].chunks[1].heads, (std::vector<std::string>{"repair"}));
    EXPECT_TRUE(sections[0].chunks[1].items.empty());
}

TEST(TypedText, TheFirstChunkCutInsideItsLastItemIsNamedInAnySection) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"k|a#s+x=z+1,#s+y=z+2,|b#",                std::nullopt},
        {"k|a#s+x=z+1,#s+y=z+2",                    "s+y=z+2"   },
        {"k|a#s+x=z+1|b#s+y=z+2",                   "s+x=z+1"   }, // the first one
        {"k|unknown#s+x=z+1,,s+cut=z+7|b#s+y=z+2,", "s+cut=z+7" },
        {"k|a#head",                                "head"      },
        {"k|a#s+x=z+1,\n",                          "\n"        },
    };
    for (const auto& [text, cut] : cases) EXPECT_EQ(game::read_typed_text(text, {}).cut_item, cut) << text;
}

TEST(SoundSettings, DefaultsFileIsExactAndFirstWrittenByAControl) {
    GameFixture f;
    f.start();
    game::Game& g = f.g();
    platform::Files files(g.pf);
    EXPECT_FALSE(files.exists("sound_settings.txt")); // a first start writes nothing
    // The control takes percent and the file holds a share, so 70 is written as 0.7. The other
    // three values in the expected text are the defaults, since one control writes the whole set.
    game::set_fx_volume(g, 70);
    EXPECT_EQ(files.read("sound_settings.txt"),
              "settings|main#|sound#s+sound_volume_effects=z+0.7,#s+sound_volume_music=z+1,#s+particle_"
              "performance=z+0.8,#s+animation_enabled=b+true,");
    // Every control rewrites all four; 0 reads back as 0, not as the default.
    game::set_music_volume(g, 0);
    game::set_effects_budget(g, 19); // also turns animations off
    GameFixture next;
    // Each fixture has its own files, so the text is carried over by hand. It has to be in place
    // before start(), which is where the second game picks its settings up.
    platform::Files(next.g().pf).write("sound_settings.txt", *files.read("sound_settings.txt"));
    next.start();
    EXPECT_DOUBLE_EQ(next->sound.sound_volume_effects, 0.7);
    EXPECT_DOUBLE_EQ(next->sound.sound_volume_music, 0);
    EXPECT_DOUBLE_EQ(next->effects.particle_performance, 0.19);
    EXPECT_FALSE(next->sprites.animation_enabled);
}

// The fallback settings supply whatever the file leaves out, here the effects volume of 0.7. The
// 0.1 stands in a section called other and is passed over, 50 is held to 1 and -3 to 0, and
// neither the unknown item nor the closing newline spoils the rest.
TEST(SoundSettings, ItemsInAnyOrderLoadAndOutOfRangeNumbersAreHeldToOneAndZero) {
    game::SoundSettings from;
    auto r = game::read_sound_settings("settings|main#|other#s+sound_volume_music=z+0.1,|sound#s+animation_"
                                       "enabled=b+false,s+particle_performance=z+50,#s+sound_volume_music=z+-"
                                       "3,s+mystery=z+2,#\n",
                                       from);
    ASSERT_TRUE(r.settings);
    EXPECT_DOUBLE_EQ(r.settings->particle_performance, 1);
    EXPECT_DOUBLE_EQ(r.settings->sound_volume_music, 0);
    EXPECT_DOUBLE_EQ(r.settings->sound_volume_effects, 0.7);
    EXPECT_FALSE(r.settings->animation_enabled);
}

TEST(SoundSettings, DamagedFilesKeepTheDefaultsWithOneLine) {
    const char* bad[] = {
        "settings|main#|sound#s+sound_volume_effects=z+nan,",
        "settings|main#|sound#s+sound_volume_effects=z+1e999,",
        "settings|main#|sound#s+sound_volume_music=s+loud,",
        "settings|main#|sound#s+animation_enabled=b+maybe,",
        "settings|main#|sound#s+particle_performance=z+1e+19,",
        "settings|main#|sound#s+sound_volume_effects,",
        "settings|main#|sound#s+sound_volume_effects=z+0.7,#s+sound_volume_music=z+0.2", // cut from 0.25
    };
    for (const char* text : bad) {
        GameFixture f;
        game::Game& g = f.g();
        const double budget = g.effects.particle_performance;
        ASSERT_TRUE(platform::Files(g.pf).write("sound_settings.txt", text));
        auto lines = console_lines([&] { game::load_sound_settings(g); });
        EXPECT_EQ(lines.size(), 1u) << text;
        EXPECT_DOUBLE_EQ(g.sound.sound_volume_effects, 0.7) << text;
        EXPECT_DOUBLE_EQ(g.sound.sound_volume_music, 1) << text;
        EXPECT_DOUBLE_EQ(g.effects.particle_performance, budget) << text;
        EXPECT_TRUE(g.sprites.animation_enabled) << text;
    }
}

// Random bytes with the format's separators among them, so they cut into sections and chunks as a
// file would: what a damaged disk or another program's file puts under a save's name.
std::string noise_bytes(unsigned seed) {
    std::mt19937 bytes(seed);
    std::string noise;
    for (int i = 0; i < 4096; ++i)
        noise += i % 7 == 0 ? "|#,=+"[bytes() % 5] : static_cast<char>(bytes() % 256);
    return noise;
}

TEST(SoundSettings, AFileOfAnotherKindKeepsTheDefaultsWithOneLineNamingIt) {
    const std::string noise = noise_bytes(7);
    const std::string texts[] = {
        noise,
        "level|main#|tower|ship#s+money=z+250,s+life=z+5000,|levels#s+current_level=z+1,|player#",
        "settings|main#|other#s+sound_volume_effects=z+0.1,",
        "",
    };
    for (const std::string& text : texts) {
        if (text.find("|sound#") != std::string::npos) continue; // the noise happens to hold one
        GameFixture f;
        game::Game& g = f.g();
        ASSERT_TRUE(platform::Files(g.pf).write("sound_settings.txt", text));
        auto lines = console_lines([&] { game::load_sound_settings(g); });
        ASSERT_EQ(lines.size(), 1u) << text.substr(0, 40);
        EXPECT_NE(lines[0].find("sound_settings.txt: the file is not a settings file"), std::string::npos)
            << lines[0];
        EXPECT_DOUBLE_EQ(g.sound.sound_volume_effects, 0.7);
        EXPECT_DOUBLE_EQ(g.sound.sound_volume_music, 1);
    }
}

TEST(SoundSettings, NumbersOutsideZeroToOneAreHeldToItWithOneLineNamingTheFile) {
    GameFixture f;
    game::Game& g = f.g();
    ASSERT_TRUE(platform::Files(g.pf).write(
        "sound_settings.txt", "settings|main#|sound#s+sound_volume_effects=z+0.5,#s+sound_volume_music=z+-3,#"
                              "s+particle_performance=z+50,#s+animation_enabled=b+true,"));
    auto lines = console_lines([&] { game::load_sound_settings(g); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("sound_settings.txt: ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("\"s+sound_volume_music=z+-3\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("\"s+particle_performance=z+50\""), std::string::npos) << lines[0];
    EXPECT_DOUBLE_EQ(g.sound.sound_volume_effects, 0.5);
    EXPECT_DOUBLE_EQ(g.sound.sound_volume_music, 0);
    EXPECT_DOUBLE_EQ(g.effects.particle_performance, 1);
    // In range, nothing is said.
    ASSERT_TRUE(platform::Files(g.pf).write("sound_settings.txt", game::sound_settings_text({})));
    EXPECT_TRUE(console_lines([&] { game::load_sound_settings(g); }).empty());
}

// A started game on a level, with its waves held off: a field of the test's own.
struct LevelGame : GameFixture {
    // start() runs in the constructor, so a derived fixture such as Bystander can change a running
    // game in its own constructor body. options() is static because it is called before the base
    // object exists.
    explicit LevelGame(int level) : GameFixture(options(level)) { start(); }
    static GameOptions options(int level) {
        GameOptions o;
        o.level = level;
        o.quiet = true;
        return o;
    }
    std::optional<std::string> file(const std::string& name) { return platform::Files(g().pf).read(name); }
    bool write(const std::string& name, const std::string& text) {
        return platform::Files(g().pf).write(name, text);
    }
};

// Every tower type at mixed steps on the level, money and life as a level end leaves them.
void build_mixed_towers(game::Game& g) {
    // Money is raised for the building and set again after the loop, so what the towers cost
    // leaves no trace in the figures the tests compare.
    g.ship.money = 100000;
    struct Build {
        int slot;
        game::TowerType ttype;
        double a1, a2, a3;
    };
    // Steps run from 0 to 5, and the second cannon has none, so both bare and fully raised
    // abilities reach the file. The spelltower matters for its cooldown, which does not survive
    // being written and read.
    const Build builds[] = {
        {1, game::TowerType::cannon,     2, 0, 5},
        {2, game::TowerType::laser,      1, 3, 0},
        {4, game::TowerType::missile,    0, 4, 1},
        {5, game::TowerType::tesla,      5, 5, 2},
        {7, game::TowerType::spelltower, 1, 0, 3},
        {8, game::TowerType::cannon,     0, 0, 0},
    };
    for (const Build& b : builds) {
        // A failed ASSERT leaves this function only, and the calling test goes on with the towers
        // built so far. The function must stay void for these macros to compile.
        ASSERT_TRUE(game::set_tower(g, b.slot, b.ttype));
        game::Tower& t = g.towers.at(b.slot);
        ASSERT_TRUE(game::set_tower_field(t, "ability1", b.a1));
        ASSERT_TRUE(game::set_tower_field(t, "ability2", b.a2));
        ASSERT_TRUE(game::set_tower_field(t, "ability3", b.a3));
        ASSERT_TRUE(game::set_tower_field(t, "killcounter", 3.0 * b.slot));
        ASSERT_TRUE(game::set_tower_field(t, "reload_time", 81234.5));
        ASSERT_TRUE(game::set_tower_field(t, "direction", -12.25 * b.slot));
    }
    // Quarters and halves are exact in binary, so these figures, like the reload time and the
    // directions above, can be compared after a trip through text without a rounding allowance.
    g.ship.money = 1873.25;
    g.ship.life = 3456.5;
}

TEST(LevelFiles, SavedLevelsLoadBackToTheSameRecordsFieldByField) {
    for (int level : {1, 5, 14}) {
        LevelGame a(level);
        game::Game& g = a.g();
        build_mixed_towers(g);
        ASSERT_TRUE(game::save_level(g, level));
        const std::string text = *a.file("slot1Level" + std::to_string(level) + ".txt");

        // The second game starts on level 1 with towers of its own making or none, so for levels 5
        // and 14 the current level checked below can only have come from the file.
        LevelGame b(1);
        game::Game& h = b.g();
        ASSERT_TRUE(b.write("slot1Level" + std::to_string(level) + ".txt", text));
        ASSERT_TRUE(game::load_level(h, level)) << level;
        EXPECT_EQ(h.campaign.current_level, level);
        EXPECT_DOUBLE_EQ(h.ship.money, 1873.25);
        EXPECT_DOUBLE_EQ(h.ship.life, 3456.5);
        ASSERT_EQ(h.towers.size(), g.towers.size());
        for (const auto& [slot, saved] : g.towers) {
            ASSERT_EQ(h.towers.count(slot), 1u) << slot;
            const game::Tower& loaded = h.towers.at(slot);
            auto want = game::saved_tower_fields(saved);
            auto got = game::saved_tower_fields(loaded);
            // This loop walks the saved fields only. A field that turns up in the loaded tower
            // alone is caught by the count further down.
            for (const auto& [name, value] : want) {
                // The tech tower's never-fire cooldown is written as 1e+19 and reads back as none.
                if (saved.ttype == game::TowerType::spelltower && name == "cooldown") {
                    EXPECT_FALSE(game::get_tower_field(loaded, name)) << level;
                    continue;
                }
                EXPECT_EQ(game::get_tower_field(loaded, name), value) << level << " " << slot << " " << name;
            }
            // The image point becomes two plain fields; the picture stays on its slot.
            EXPECT_EQ(game::get_tower_field(loaded, "image_x"),
                      game::TowerScalar(std::ceil(saved.image->x())));
            EXPECT_EQ(loaded.image->x(), saved.image->x());
            // image_x and image_y come on top and the tech tower loses its cooldown: 20 saved
            // fields would load as 22, or as 21 for a spelltower.
            EXPECT_EQ(got.size(), want.size() + 2 - (saved.ttype == game::TowerType::spelltower ? 1 : 0))
                << slot;
        }
        // A second generation keeps the two image items twice, and still loads the same.
        ASSERT_TRUE(game::save_level(h, level));
        LevelGame c(1);
        ASSERT_TRUE(c.write("slot1Level" + std::to_string(level) + ".txt",
                            *b.file("slot1Level" + std::to_string(level) + ".txt")));
        ASSERT_TRUE(game::load_level(c.g(), level));
        // (A file without the tech tower's cooldown rebuilds it with the build value again.)
        for (auto [slot, t] : h.towers) {
            game::Tower again = c.g().towers.at(slot);
            // The tower in h lost its cooldown in the first load, while the one in c got a fresh
            // one when it was built. The field is taken from a copy, so the two can be compared
            // without touching the game.
            if (t.ttype == game::TowerType::spelltower) game::unset_tower_field(again, "cooldown");
            EXPECT_EQ(game::saved_tower_fields(again), game::saved_tower_fields(t)) << slot;
        }
    }
}

TEST(LevelFiles, LevelStartWritesBothFilesAndNothingAfterTheLastLevel) {
    GameFixture f;
    f.start();
    game::Game& g = f.g();
    f.step(16); // the first running frame starts level 1
    ASSERT_EQ(g.campaign.current_level, 1);
    platform::Files files(g.pf);
    const auto level1 = files.read("slot1Level1.txt");
    ASSERT_TRUE(level1);
    EXPECT_EQ(files.read("slot1.txt"), level1);
    // No tower: the section is its name alone. Money and life as the level began.
    EXPECT_NE(level1->find("level|main#|tower|ship#s+money=z+250,s+life=z+5000,|levels#s+current_level=z+1,|"
                           "player#|spells_bought"),
              std::string::npos)
        << *level1;

    // The battleship's turrets are never written.
    g.towers[98] = *game::make_tower(g, game::TowerType::laser);
    // The turret is put straight into the tower map, past set_tower. Searching for "laser" works
    // because no technology name contains it; a cannon would be found inside "ioncannon" in every
    // such text.
    EXPECT_EQ(game::level_file_text(g).find("laser"), std::string::npos);

    g.campaign.current_level = game::level_count(g) + 1;
    // Starting level 1 has already written slot1.txt, so it is removed first; otherwise its
    // presence would say nothing about the refused saves.
    ASSERT_TRUE(files.remove("slot1.txt"));
    EXPECT_FALSE(game::save_level(g));
    EXPECT_FALSE(game::save_level(g, g.campaign.current_level));
    EXPECT_FALSE(files.exists("slot1.txt"));
    // The name follows from a campaign of 21 levels: the level set above is one past the last. It
    // has to change together with the number of levels.
    EXPECT_FALSE(files.exists("slot1Level22.txt"));
}

// This pins the order of sections and fields and the way numbers are written, such as 250 without
// decimals. Technologies without a running clock stand as bare names under spelleffects, and
// storybought and buffbought are left out while they are unset.
TEST(LevelFiles, ANewGamesFirstLevelFileIsExactlyTheKnownText) {
    GameFixture f;
    f.start();
    f.step(16);
    ASSERT_EQ(f->campaign.current_level, 1);
    EXPECT_EQ(
        platform::Files(f->pf).read("slot1Level1.txt"),
        "level|main#|tower|ship#s+money=z+250,s+life=z+5000,|levels#s+current_level=z+1,|player#|spells_"
        "bought#repair,s+cost=z+150,s+bought=b+false,#emp,s+cost=z+250,s+bought=b+false,#ioncannon,s+"
        "cost=z+400,s+bought=b+false,#icbm,s+cost=z+600,s+bought=b+false,#minefield,s+cost=z+850,s+"
        "bought=b+false,#fleet,s+cost=z+0,s+bought=b+true,#battleship,s+cost=z+0,s+bought=b+true,|"
        "spelleffects#repair,#emp,#ioncannon,#icbm,#minefield,#fleet,#battleship,");
}

TEST(LevelFiles, BoughtTechnologiesAndRunningCooldownsComeBackWithTheTimeLeft) {
    LevelGame a(5);
    game::Game& g = a.g();
    a.step_to(40000);
    g.spells_bought[game::SpellId::emp].bought = true;
    g.spells_bought[game::SpellId::icbm].bought = true;
    g.spells_bought[game::SpellId::battleship].storybought = true;
    g.spells_bought[game::SpellId::battleship].buffbought = false;
    // The repair has cooled 20 s of 77.14 s; the EMP's clock has run out.
    g.spelleffects[game::SpellId::repair] = game::SpellClock{g.clock.game_time - 20000, 77142.857142857};
    // 90 s have passed of a 60 s cooldown, so this clock is over and the file should hold the bare
    // name, with no fields to restore.
    g.spelleffects[game::SpellId::emp] = game::SpellClock{g.clock.game_time - 90000, 60000};
    ASSERT_TRUE(game::save_level(g, 5));
    const std::string text = *a.file("slot1Level5.txt");
    // The file holds the time already passed, not the moment the clock began, because game times
    // of two sessions cannot be compared.
    EXPECT_NE(text.find("#repair,s+delta_reload=z+20000,s+cooldown=z+77142.857142857,#emp,#"),
              std::string::npos);
    // A buffbought that was set to false is written, unlike one that was never set, so the two
    // cases stay apart in the file.
    EXPECT_NE(text.find("#battleship,s+cost=z+0,s+bought=b+true,s+storybought=b+true,s+buffbought=b+false,|"),
              std::string::npos);

    LevelGame b(1);
    game::Game& h = b.g();
    b.step_to(7000); // another game time: the time left is what counts
    ASSERT_TRUE(b.write("slot1Level5.txt", text));
    ASSERT_TRUE(game::load_level(h, 5));
    for (game::SpellId id : game::spell_order) {
        const game::SpellBought& want = g.spells_bought[id];
        const game::SpellBought& got = h.spells_bought[id];
        EXPECT_EQ(got.cost, want.cost) << game::spell_name(id);
        EXPECT_EQ(got.bought, want.bought) << game::spell_name(id);
        EXPECT_EQ(got.storybought, want.storybought) << game::spell_name(id);
        EXPECT_EQ(got.buffbought, want.buffbought) << game::spell_name(id);
    }
    ASSERT_TRUE(game::spell_cooling(h, game::SpellId::repair));
    const game::SpellClock& c = *h.spelleffects[game::SpellId::repair];
    // Start plus length minus now is the time left: 77142.857142857 - 20000 = 57142.857142857.
    // Only this sum is checked, with a small allowance for rounding, not how the loader divides it
    // between start and length.
    EXPECT_NEAR(c.reload_time + c.cooldown - h.clock.game_time, 57142.857142857, 1e-6);
    EXPECT_FALSE(game::spell_cooling(h, game::SpellId::emp));
}

// A game with towers and money on level 6, which must come through every refused load unchanged.
struct Bystander : LevelGame {
    // The level, the tower type on slot 2 and the money all differ from those in good_level, so a
    // load that got only part of the way would show in state().
    Bystander() : LevelGame(6) {
        game::Game& gm = g();
        gm.ship.money = 100000;
        game::set_tower(gm, 2, game::TowerType::tesla);
        gm.ship.money = 777;
    }
    // The level's start time is included because a load that restarted the level could leave
    // everything else equal. Only tower slots and types are listed, not their fields.
    std::string state() {
        const game::Game& gm = g();
        std::string s = std::to_string(gm.campaign.current_level) + "/" + std::to_string(gm.ship.money) +
                        "/" + std::to_string(gm.ship.life) + "/" +
                        std::to_string(gm.campaign.current_level_starttime);
        for (const auto& [slot, t] : gm.towers)
            s += "/" + std::to_string(slot) + std::string(game::tower_type_name(t.ttype));
        return s;
    }
};

// The technology sections come last and are empty, so a case can add a chunk by replacing the
// section's name with the name and more text.
const std::string good_level =
    "level|main#|tower#cannon,2,s+ttype=s+cannon,s+ability1=z+1,s+reload_time=z+81234.5,s+killcounter=z+17,s+"
    "cost=z+100,s+image_x=z+67,s+image_y=z+325,|ship#s+money=z+250,s+life=z+5000,|levels#s+current_level=z+"
    "3,|player#|spells_bought|spelleffects";

TEST(LevelFiles, HostileFilesChangeNothingAndSayOneLine) {
    auto with = [](const std::string& from, const std::string& to) {
        std::string t = good_level;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    const std::string four_tech_towers =
        "level|main#|tower#spelltower,1,#spelltower,2,#spelltower,3,#"
        "spelltower,4,|ship#s+money=z+1,s+life=z+1,|levels#s+current_level=z+2,";
    // The formatter's array alignment crashes on this table.
    // clang-format off
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"kind only", "level|"},
        {"flipped separator", with("|levels#", "#levels#")},
        {"step of 7", with("s+ability1=z+1", "s+ability1=z+7")},
        {"step of -1", with("s+ability1=z+1", "s+ability1=z+-1")},
        {"step of 2.5", with("s+ability1=z+1", "s+ability1=z+2.5")},
        {"slot 0", with("cannon,2,", "cannon,0,")},
        {"slot 99", with("cannon,2,", "cannon,99,")},
        {"slot 2.0", with("cannon,2,", "cannon,2.0,")},
        {"tower type", with("cannon,2,", "focused_laser,2,")},
        {"type changed by its item", with("s+ttype=s+cannon", "s+ttype=s+laser")},
        {"level 0", with("current_level=z+3", "current_level=z+0")},
        {"level 40", with("current_level=z+3", "current_level=z+40")},
        {"level 2.5", with("current_level=z+3", "current_level=z+2.5")},
        {"money 1e999", with("money=z+250", "money=z+1e999")},
        {"money nan", with("money=z+250", "money=z+nan")},
        {"money +19", with("money=z+250", "money=z+1e+19")},
        {"money as text", with("money=z+250", "money=s+abc")},
        {"money far too much", with("money=z+250", "money=z+1e14")},
        {"life above the most", with("life=z+5000", "life=z+5001")},
        {"negative price", with("cost=z+100", "cost=z+-100")},
        {"no life", with("s+life=z+5000,", "")},
        {"no level", with("s+current_level=z+3,", "")},
        {"four tech towers", four_tech_towers},
        {"unknown technology", with("|spells_bought", "|spells_bought#laser,s+cost=z+1,")},
        {"bought as a number", with("|spells_bought", "|spells_bought#emp,s+bought=z+1,")},
        {"negative technology price", with("|spells_bought", "|spells_bought#emp,s+cost=z+-5,")},
        {"cooldown as text", with("|spelleffects", "|spelleffects#emp,s+delta_reload=z+5,s+cooldown=s+x,")},
        {"10 MB", good_level + std::string(10 * 1024 * 1024, ',')},
        {"a known tower key without a value", with("s+cost=z+100", "s+cost")},
        {"a known ship key with a text", with("s+life=z+5000", "s+life=s+full")},
        {"cut inside the last item", with("|spelleffects", "|spelleffects#repair,s+delta_reload=z+20000,s+cooldown=z+771")},
        {"cut inside the last head", with("|spelleffects", "|spelleffects#repair,#emp")},
        {"an item without its comma", with("s+current_level=z+3,", "s+current_level=z+3")},
        {"effects as a text", with("s+cost=z+100", "s+effects=s+../../x,s+cost=z+100")},
        {"bought as a text", with("|spells_bought", "|spells_bought#emp,s+bought=s+../x,")},
        {"a technology named by a path", with("|spelleffects", "|spelleffects#../emp,")},
        {"a line break in a head", with("cannon,2,", "can\nnon,2,")},
        {"a line break in an item", with("s+cost=z+100", "s+cost=z+1\n00")},
    };
    // clang-format on
    for (const auto& [what, text] : cases) {
        Bystander b;
        game::Game& g = b.g();
        ASSERT_TRUE(b.write("slot1Level3.txt", text)) << what;
        const std::string before = b.state();
        EXPECT_FALSE(game::level_file_valid(g, 3)) << what;
        bool loaded = true;
        auto lines = console_lines([&] { loaded = game::load_level(g, 3); });
        EXPECT_FALSE(loaded) << what;
        EXPECT_EQ(lines.size(), 1u) << what;
        if (!lines.empty()) {
            EXPECT_NE(lines[0].find("slot1Level3.txt"), std::string::npos) << what;
        }
        EXPECT_EQ(b.state(), before) << what;
    }
    // An item whose key names nothing the game keeps there is passed over with one line naming it;
    // the rest of the file loads as the base does.
    // Each row: where the extra text goes in the base, the text, and the item the line names.
    struct Extra {
        const char* after;
        const char* extra;
        const char* item;
    };
    const Extra ignored[] = {
        {"s+cost=z+100,",      "s+image=z+1,",                                                "s+image=z+1"      },
        {"s+cost=z+100,",      "s+pierce=z+2,",                                               "s+pierce=z+2"     },
        {"s+cost=z+100,",      "z+5=z+1,",                                                    "z+5=z+1"          },
        {"s+life=z+5000,",     "s+maxlife=z+9,",                                              "s+maxlife=z+9"    },
        {"current_level=z+3,", "s+difficulty=z+2,",                                           "s+difficulty=z+2" },
        {"|spells_bought",     "#emp,s+bought=b+true,s+price=z+1,",                           "s+price=z+1"      },
        {"|spelleffects",      "#emp,s+delta_reload=z+5,s+cooldown=z+6e4,s+reload_time=z+5,", "s+reload_time=z+5"},
    };
    for (const auto& [after, extra, item] : ignored) {
        Bystander b;
        game::Game& g = b.g();
        ASSERT_TRUE(b.write("slot1Level3.txt", with(after, std::string(after) + extra))) << item;
        EXPECT_TRUE(console_lines([&] { EXPECT_TRUE(game::level_file_valid(g, 3)) << item; }).empty())
            << item;
        bool loaded = false;
        auto lines = console_lines([&] { loaded = game::load_level(g, 3); });
        EXPECT_TRUE(loaded) << item;
        ASSERT_EQ(lines.size(), 1u) << item;
        EXPECT_NE(lines[0].find("slot1Level3.txt"), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(std::string("\"") + item + "\""), std::string::npos) << lines[0];
        EXPECT_EQ(g.campaign.current_level, 3) << item;
        EXPECT_DOUBLE_EQ(g.ship.money, 250) << item;
        EXPECT_DOUBLE_EQ(g.towers.at(2).cost, 100) << item;
        EXPECT_DOUBLE_EQ(g.towers.at(2).killcounter, 17) << item;
        // The items beside the ignored one still count.
        if (std::string(after) == "|spells_bought") {
            EXPECT_TRUE(g.spells_bought[game::SpellId::emp].bought);
        }
        if (std::string(after) == "|spelleffects") {
            EXPECT_TRUE(game::spell_cooling(g, game::SpellId::emp));
        }
    }

    // The same base loads, so each case above fails for its own item.
    Bystander b;
    ASSERT_TRUE(b.write("slot1Level3.txt", good_level));
    EXPECT_TRUE(game::load_level(b.g(), 3));
    EXPECT_EQ(b.g().towers.at(2).ttype, game::TowerType::cannon);
    EXPECT_DOUBLE_EQ(b.g().towers.at(2).killcounter, 17);
    // Clocks that could not run are left ready rather than refusing the file.
    for (const char* clock :
         {"#emp,s+delta_reload=z+-5,s+cooldown=z+60000,", "#emp,s+delta_reload=z+5,s+cooldown=z+0,",
          "#emp,s+cooldown=z+60000,s+delta_reload=z+-1,", "#emp,s+delta_reload=z+5,"}) {
        Bystander c;
        std::string t = good_level;
        t.replace(t.find("|spelleffects"), 13, std::string("|spelleffects") + clock);
        ASSERT_TRUE(c.write("slot1Level3.txt", t));
        EXPECT_TRUE(game::load_level(c.g(), 3)) << clock;
        EXPECT_FALSE(game::spell_cooling(c.g(), game::SpellId::emp)) << clock;
    }
}

TEST(LevelFiles, AFileThatIsNoLevelSaveIsSaidToBeNone) {
    const std::pair<std::string, const char*> cases[] = {
        {noise_bytes(11),                                        "is not a level save"},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR|#\x01,\x02", 22),                   "is not a level save"},
        {game::sound_settings_text({}),                                                      "is not a level save"                                              },
        {"",                                                      "is empty"                           },
        {"\n",                                                      "is empty"                                            },
    };
    for (const auto& [text, says] : cases) {
        Bystander b;
        ASSERT_TRUE(b.write("slot1Level3.txt", text));
        const std::string before = b.state();
        bool loaded = true;
        auto lines = console_lines([&] { loaded = game::load_level(b.g(), 3); });
        EXPECT_FALSE(loaded);
        ASSERT_EQ(lines.size(), 1u) << text.substr(0, 20);
        EXPECT_EQ(lines[0].rfind("slot1Level3.txt: the file ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(says), std::string::npos) << lines[0];
        EXPECT_EQ(b.state(), before);
    }
    // A level save without its ship is still said to lack it.
    const game::LevelRead r =
        game::read_level_file(Bystander().g(), "level|main#|levels#s+current_level=z+3,");
    EXPECT_EQ(r.error, "the ship's money or life is missing");
}

TEST(LevelFiles, ATowerItemNamingAFileTakesOnlyTheNameTheGameGivesItsType) {
    const std::string tech_level =
        "level|main#|tower#spelltower,3,s+ttype=s+spelltower,s+image_source=s+images/Sheets/spelltower.png,s+"
        "sheet_w=z+81,s+sheet_h=z+81,|ship#s+money=z+250,s+life=z+5000,|levels#s+current_level=z+3,|"
        "player#|spells_bought|spelleffects";
    // A cannon's and a tech tower's file with each name the game gives them loads.
    const std::string cannon_level = good_level;
    for (const std::string& base : {cannon_level, tech_level}) {
        std::string text = base;
        if (base == cannon_level) text.replace(text.find("s+cost"), 0, "s+sound=s+silencer1,");
        Bystander b;
        ASSERT_TRUE(b.write("slot1Level3.txt", text));
        EXPECT_TRUE(console_lines([&] { EXPECT_TRUE(game::load_level(b.g(), 3)); }).empty());
    }
    struct Case {
        const std::string* base;
        const char* item; // put in at the start of the tower's items
    };
    const Case cases[] = {
        {&cannon_level, "s+sound=s+../../../etc/passwd"                        },
        {&cannon_level, "s+sound=s+/etc/passwd"                                },
        {&cannon_level, "s+sound=s+silencer1/../../../x"                       },
        {&cannon_level, "s+sound=s+laser1"                                     }, // the laser's
        {&tech_level,   "s+image_source=s+images/Sheets/../../../../etc/passwd"},
        {&tech_level,   "s+image_source=s+/etc/passwd"                         },
        {&tech_level,   "s+image_source=s+images/Sheets/plane.png"             }, // an enemy's
    };
    for (const Case& c : cases) {
        std::string text = *c.base;
        const std::size_t at = text.find("s+ttype");
        text.replace(at, 0, std::string(c.item) + ",");
        Bystander b;
        ASSERT_TRUE(b.write("slot1Level3.txt", text));
        const std::string before = b.state();
        bool loaded = true;
        auto lines = console_lines([&] { loaded = game::load_level(b.g(), 3); });
        EXPECT_FALSE(loaded) << c.item;
        ASSERT_EQ(lines.size(), 1u) << c.item;
        EXPECT_EQ(lines[0].rfind("slot1Level3.txt: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(std::string("\"") + c.item + "\""), std::string::npos) << lines[0];
        EXPECT_EQ(b.state(), before) << c.item;
    }
}

// Every name a tower of each type can come to hold, on either device and at every step of its
// upgrades, is one the reader takes: files the game writes always load.
TEST(LevelFiles, EveryTowerTypeAtEveryStepOnEitherDeviceReadsBackAsWritten) {
    for (bool phone : {false, true}) {
        GameFixture f(testing_support::quiet_level(5, phone));
        f.start();
        game::Game& g = f.g();
        for (const game::TowerKind& kind : game::tower_kinds) {
            if (!kind.buildable) continue;
            g.ship.money = 1e6;
            ASSERT_TRUE(game::set_tower(g, 1, kind.type));
            for (int path = 1; path <= 3; ++path) {
                for (int step = 0; step <= 5; ++step) {
                    if (step > 0) game::upgrade_tower(g, 1, path);
                    const game::Tower& t = g.towers.at(1);
                    ASSERT_EQ(game::upgrade_level(t, path), step);
                    const game::LevelRead r = game::read_level_file(g, game::level_file_text(g));
                    ASSERT_TRUE(r.save) << kind.name << " " << path << " " << step << ": " << r.error;
                    EXPECT_TRUE(r.ignored.empty()) << kind.name;
                    ASSERT_EQ(r.save->towers.size(), 1u);
                    for (const auto& [name, value] : r.save->towers[0].fields) {
                        if (std::holds_alternative<std::string>(value)) {
                            EXPECT_EQ(game::get_tower_field(t, name), value) << kind.name << " " << name;
                        }
                    }
                }
            }
        }
    }
}

TEST(LevelFiles, AFileCutAtAnyByteNeverCrashesAndNeverGivesACutNumber) {
    LevelGame a(9);
    game::Game& saved = a.g();
    build_mixed_towers(saved);
    a.step_to(40000);
    saved.spells_bought[game::SpellId::repair].bought = true;
    saved.spelleffects[game::SpellId::repair] =
        game::SpellClock{saved.clock.game_time - 20000, 77142.857142857};
    ASSERT_TRUE(game::save_level(saved, 9));
    const std::string text = *a.file("slot1Level9.txt");
    Bystander b;
    game::Game& g = b.g();
    const game::LevelRead whole = game::read_level_file(g, text);
    ASSERT_TRUE(whole.save);
    for (std::size_t cut = 0; cut < text.size(); ++cut) {
        const game::LevelRead r = game::read_level_file(g, text.substr(0, cut));
        if (!r.save) {
            EXPECT_FALSE(r.error.empty()) << cut;
            continue;
        }
        // A cut file may lose whole items and chunks, never a number's last digits: whatever it
        // still gives is what the whole file gives.
        EXPECT_EQ(r.save->current_level, 9) << cut;
        EXPECT_EQ(r.save->money, whole.save->money) << cut;
        ASSERT_LE(r.save->towers.size(), whole.save->towers.size()) << cut;
        for (std::size_t t = 0; t < r.save->towers.size(); ++t) {
            const auto& got = r.save->towers[t].fields;
            const auto& want = whole.save->towers[t].fields;
            ASSERT_LE(got.size(), want.size()) << cut;
            for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], want[i]) << cut;
        }
        for (game::SpellId id : game::spell_order) {
            if (r.save->bought[id]) {
                EXPECT_EQ(r.save->bought[id]->cost, whole.save->bought[id]->cost) << cut;
            }
            if (r.save->clocks[id]) {
                EXPECT_EQ(r.save->clocks[id]->delta_reload, whole.save->clocks[id]->delta_reload) << cut;
                EXPECT_EQ(r.save->clocks[id]->cooldown, whole.save->clocks[id]->cooldown) << cut;
            }
        }
    }
    // Cut inside the ship's money: the ship and level sections are gone, so it is refused.
    const std::size_t in_money = text.find("s+money=") + 10;
    EXPECT_FALSE(game::read_level_file(g, text.substr(0, in_money)).save);
    // Cut inside the repair's cooldown, the file's last number: refused, not read as 771.
    const std::size_t in_cooldown = text.find("s+cooldown=z+77142") + 16;
    EXPECT_FALSE(game::read_level_file(g, text.substr(0, in_cooldown)).save);
}

TEST(LevelFiles, AWriteThatFailsHalfWayKeepsThePreviousFileLoadable) {
    LevelGame a(5);
    game::Game& g = a.g();
    ASSERT_TRUE(game::save_level(g, 5));
    const std::string before = *a.file("slot1Level5.txt");
    build_mixed_towers(g); // a longer file now
    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the file size limit raises SIGXFSZ, which ends the process by default. With the
    // signal ignored, the write fails with an error that save_level can report.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, to 200 bytes, so it can be raised again without special
    // rights. It holds for the whole process, so nothing else should write files until it is
    // restored.
    small.rlim_cur = 200;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later, because an ASSERT at this point could leave the test
    // with the limit and the signal handler still changed.
    const bool written = game::save_level(g, 5);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(written);
    EXPECT_EQ(a.file("slot1Level5.txt"), before);
    // The exact list also shows that the failed write left no partial file under another name.
    EXPECT_EQ(platform::Files(g.pf).list(), (std::vector<std::string>{"slot1Level5.txt"}));
    LevelGame b(1);
    ASSERT_TRUE(b.write("slot1Level5.txt", before));
    EXPECT_TRUE(game::load_level(b.g(), 5));
}

TEST(LevelFiles, ChooserOffersTheValidFilesUpToTheFirstMissingOne) {
    LevelGame a(1);
    game::Game& g = a.g();
    for (int i : {1, 2, 3, 4, 5, 6, 8}) {
        g.campaign.current_level = i;
        ASSERT_TRUE(game::save_level(g, i));
    }
    ASSERT_TRUE(a.write("slot1Level4.txt", "level|main#|tower#cannon,9,"));
    game::open_load_menu(g, game::LoadMenuMode::start);
    std::vector<int> offered;
    for (const auto& [level, slot] : g.level_chooser.level_slots) offered.push_back(level);
    EXPECT_EQ(offered, (std::vector<int>{1, 2, 3, 5, 6}));
    // A New game takes level 8 too, past the gap, which the new game's level 7 would close.
    EXPECT_EQ(game::delete_level_files(g), 7);
}

} // namespace
