// Save files that are no plain files (a FIFO, a link to /dev/zero, a folder, links that cannot be
// followed) under the names the game reads at start: the game starts, the load menu opens, and
// each says one line; and what a New game deletes.
#include "core/Game.hpp"
#include "menus/Menu_load.hpp"
#include "platform/Device.hpp"
#include "platform/Files.hpp"
#include "saves/Savegame.hpp"
#include "support/Console_lines.hpp"
#include "support/Game_fixture.hpp"
#include "support/Odd_files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using testing_support::lines_of;
using testing_support::odd_kind_name;
using testing_support::OddKind;

std::string level_text(int level) {
    return "level|main#|tower|ship#s+money=z+" + std::to_string(100 * level) +
           ",s+life=z+5000,|levels#s+current_level=z+" + std::to_string(level) +
           ",|player#|spells_bought|spelleffects";
}

TEST(OddSaveFiles, TheGameStartsTheLoadMenuOpensAndEachNameSaysOneLine) {
    ::alarm(120); // a start that waits on a FIFO ends the run instead of hanging it
    struct Case {
        const char* name;
        std::vector<int> offered;
    };
    const Case cases[] = {
        {"sound_settings.txt", {1, 2, 3}},
        {"slot1Level2.txt",    {1, 3}   },
        {"slot1Level3.txt",    {1, 2}   },
    };
    for (const Case& c : cases) {
        for (OddKind kind : testing_support::odd_kinds) {
            const std::string what = std::string(c.name) + " as " + odd_kind_name(kind);
            testing_support::GameOptions o;
            o.load_menu = true;
            testing_support::GameFixture f(o);
            const std::string docs = f.documents_dir();
            for (int level = 1; level <= 3; ++level)
                std::ofstream(docs + "/" + game::level_file_name(f.g(), level)) << level_text(level);
            const std::string odd = docs + "/" + c.name;
            ::unlink(odd.c_str());
            ASSERT_TRUE(testing_support::make_odd_file(odd, kind)) << what;

            testing::internal::CaptureStderr();
            f.start();
            f.step(16);
            const std::vector<std::string> lines = lines_of(testing::internal::GetCapturedStderr());
            ASSERT_EQ(lines.size(), 1u) << what;
            EXPECT_NE(lines[0].find(c.name), std::string::npos) << lines[0];
            game::Game& g = f.g();
            EXPECT_TRUE(g.loadmenu.is_open) << what;
            std::vector<int> offered;
            for (const auto& [level, slot] : g.level_chooser.level_slots) offered.push_back(level);
            EXPECT_EQ(offered, c.offered) << what;
            EXPECT_DOUBLE_EQ(g.sound.sound_volume_effects, 0.7) << what;
            EXPECT_TRUE(testing_support::odd_file_still_there(odd, kind)) << what;

            // Resuming the odd level is refused in the same one line, with the game as it was.
            if (std::string(c.name).rfind("slot1Level", 0) == 0) {
                const int level = c.name[10] - '0';
                testing::internal::CaptureStderr();
                EXPECT_FALSE(game::load_level(g, level)) << what;
                EXPECT_EQ(lines_of(testing::internal::GetCapturedStderr()).size(), 1u) << what;
                EXPECT_EQ(g.campaign.current_level, 0) << what;
                EXPECT_DOUBLE_EQ(g.ship.money, 250) << what;
            }
        }
    }
    ::alarm(0);
}

TEST(OddSaveFiles, NewGameDeletesEveryLevelFilePastGapsAndOddNamesAndSaysWhatCannotGo) {
    testing_support::GameOptions o;
    o.load_menu = true;
    testing_support::GameFixture f(o);
    const std::string docs = f.documents_dir();
    for (int level : {1, 3, 4, 6, game::level_file_count})
        std::ofstream(docs + "/" + game::level_file_name(f.g(), level)) << level_text(level);
    ASSERT_TRUE(testing_support::make_odd_file(docs + "/slot1Level2.txt", OddKind::folder));
    ASSERT_TRUE(testing_support::make_odd_file(docs + "/slot1Level8.txt", OddKind::dangling_link));
    ASSERT_TRUE(testing_support::make_odd_file(docs + "/slot1Level9.txt", OddKind::link_loop));
    f.start();
    testing::internal::CaptureStderr();
    EXPECT_EQ(game::delete_level_files(f.g()), 7);
    const std::vector<std::string> lines = lines_of(testing::internal::GetCapturedStderr());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("slot1Level2.txt"), std::string::npos) << lines[0];
    platform::Files files(f.pf());
    for (int level = 1; level <= game::level_file_count; ++level)
        EXPECT_EQ(files.entry(game::level_file_name(f.g(), level)),
                  level == 2 ? platform::Entry::other : platform::Entry::none)
            << level;
}

TEST(OddSaveFiles, TheInstallIdIsFreshForTheRunAndWhatStandsUnderItsNameIsLeft) {
    ::alarm(60);
    for (OddKind kind : testing_support::odd_kinds) {
        testing_support::TempDir docs;
        const std::string odd = docs.path() + "/install_id.txt";
        ASSERT_TRUE(testing_support::make_odd_file(odd, kind));
        testing::internal::CaptureStderr();
        const std::string id = platform::install_id(docs.path());
        const std::vector<std::string> lines = lines_of(testing::internal::GetCapturedStderr());
        EXPECT_EQ(id.size(), 32u) << odd_kind_name(kind);
        ASSERT_EQ(lines.size(), 1u) << odd_kind_name(kind);
        EXPECT_NE(lines[0].find("install_id.txt"), std::string::npos) << lines[0];
        EXPECT_TRUE(testing_support::odd_file_still_there(odd, kind)) << odd_kind_name(kind);
    }
    ::alarm(0);

    // A write that fails (its folder cannot be made under a plain file) says so, and this run's id
    // stands; a start where the write works makes one and keeps it.
    testing_support::TempDir base;
    std::ofstream(base.path() + "/plain") << "x";
    testing::internal::CaptureStderr();
    const std::string id = platform::install_id(base.path() + "/plain/docs");
    const std::vector<std::string> lines = lines_of(testing::internal::GetCapturedStderr());
    EXPECT_EQ(id.size(), 32u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("install_id.txt"), std::string::npos) << lines[0];
    testing_support::TempDir docs;
    const std::string kept = platform::install_id(docs.path());
    EXPECT_NE(kept, id);
    EXPECT_EQ(platform::install_id(docs.path()), kept);
}

// Links that cannot be followed are left, with their line, as every odd thing under the name is.
TEST(OddSaveFiles, AnInstallIdFileThatHoldsNoIdIsReplacedWithOneLine) {
    struct Case {
        const char* what;
        const char* says;
    };
    const Case cases[] = {
        {"a 200 MB file",        "larger than an install id"},
        {"a file of other text", "holds no install id"      },
    };
    for (const Case& c : cases) {
        testing_support::TempDir docs;
        const std::string file = docs.path() + "/install_id.txt";
        const std::string what = c.what;
        if (what == "a 200 MB file") {
            std::ofstream(file) << "0123456789abcdef0123456789abcdef\n";
            ASSERT_EQ(::truncate(file.c_str(), 200 * 1024 * 1024), 0); // sparse: nothing is written
        } else {
            std::ofstream(file) << "hello\n";
        }
        testing::internal::CaptureStderr();
        const std::string id = platform::install_id(docs.path());
        const std::vector<std::string> lines = lines_of(testing::internal::GetCapturedStderr());
        EXPECT_EQ(id.size(), 32u) << what;
        ASSERT_EQ(lines.size(), 1u) << what;
        EXPECT_EQ(lines[0].rfind("install_id.txt ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
        // In its place a plain file with the id, which the next start keeps without a word.
        testing::internal::CaptureStderr();
        EXPECT_EQ(platform::install_id(docs.path()), id) << what;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << what;
    }
}

} // namespace
