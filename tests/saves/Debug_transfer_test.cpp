// The debug transfer against a server on 127.0.0.1 started by each test: the upload's requests and
// its one alert after the last answer, a download that replaces and creates files, answers that
// must leave a file alone, and a server that is not there.
#include "saves/Debug_transfer.hpp"

#include "menus/Menu_load.hpp"
#include "saves/Savegame.hpp"

#include "platform/Alerts.hpp"
#include "platform/Files.hpp"
#include "platform/Http.hpp"
#include "support/Game_fixture.hpp"
#include "support/Loopback_server.hpp"
#include "support/Odd_files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <thread>
#include <unistd.h>

namespace {

using testing_support::LoopbackAnswer;
using testing_support::LoopbackRequest;
using testing_support::LoopbackServer;
using namespace std::chrono_literals;

const std::string level1_text =
    "level|main#|tower#cannon,3,s+ability1=z+2,s+damage=z+12.5,|ship#s+money=z+250,"
    "s+life=z+5000,|levels#s+current_level=z+1,|player#|spells_bought#|spelleffects#";
const std::string settings_text =
    "settings|main#|sound#s+sound_volume_effects=z+0.7,#s+sound_volume_music=z+1,"
    "#s+particle_performance=z+0.8,#s+animation_enabled=b+true,";

std::string level_text(int level) {
    return "level|main#|tower|ship#s+money=z+" + std::to_string(100 * level) +
           ",s+life=z+5000,|levels#s+current_level=z+" + std::to_string(level) +
           ",|player#|spells_bought|spelleffects";
}

testing_support::GameOptions waiting_level() {
    testing_support::GameOptions o;
    o.level = 3;
    o.quiet = true;
    return o;
}

struct DebugTransferTest : ::testing::Test {
    // On a level whose waves wait: no level starts, so the game writes no file of its own.
    testing_support::GameFixture game{waiting_level()};
    std::unique_ptr<platform::Files> files = std::make_unique<platform::Files>(game.pf());
    double stamp = 0;

    void SetUp() override {
        game->switches.SEND_DEBUG_DATA = game->switches.GET_DEBUG_DATA = true;
        game.start(); // the ship and the level table, which the file checks read
        // The good answers are files the game itself accepts.
        for (int level : {1, 2, 7})
            ASSERT_TRUE(game::read_level_file(game.g(), level_text(level)).save)
                << game::read_level_file(game.g(), level_text(level)).error;
        ASSERT_TRUE(game::read_level_file(game.g(), level1_text).save);
        ASSERT_TRUE(game::read_sound_settings(settings_text, {}).settings);
    }
    void TearDown() override { game.end_game(); }

    void put(const std::string& name, const std::string& text) { ASSERT_TRUE(files->write(name, text)); }
    std::optional<std::string> file(const std::string& name) { return files->read(name); }

    // Frames until every batch is done and the HTTP queue is empty, up to a few seconds.
    void settle() {
        auto until = std::chrono::steady_clock::now() + 8s;
        do {
            game.step(stamp += 16);
            std::this_thread::sleep_for(2ms);
        } while ((busy()) && std::chrono::steady_clock::now() < until);
        game.step(stamp += 16);
    }
    bool busy() {
        auto& t = game->debug_transfer;
        return !t.batches.empty() || (t.http && t.http->pending() > 0);
    }
    std::vector<std::string> alert_messages() {
        std::vector<std::string> out;
        if (!game->alerts) return out;
        for (const auto& a : game->alerts->open_alerts()) {
            EXPECT_EQ(a.title, "Data transmission..");
            EXPECT_EQ(a.buttons, std::vector<std::string>{"OK"});
            out.push_back(a.message);
        }
        return out;
    }
};

// The level files up to the first gap, then the resume file and the settings, each once, with the
// install id and the text untouched (the "+" and "=" of the save format included).
TEST_F(DebugTransferTest, UploadSendsEachFileWholeAndAlertsOnceAfterTheLastAnswer) {
    // The settings' answer comes last, well after the others.
    LoopbackServer server([](const LoopbackRequest& r) {
        if (r.body.find("keya=sound_settings.txt") != std::string::npos) std::this_thread::sleep_for(400ms);
        return LoopbackAnswer{200, "stored"};
    });
    ASSERT_NE(server.port(), 0);
    game->debug_transfer.server = server.base();
    std::map<std::string, std::string> expected;
    for (int level : {1, 2, 3, 5}) put("slot1Level" + std::to_string(level) + ".txt", level_text(level));
    for (int level : {1, 2, 3}) expected["slot1Level" + std::to_string(level) + ".txt"] = level_text(level);
    put("slot1.txt", level1_text);
    expected["slot1.txt"] = level1_text;
    put("sound_settings.txt", settings_text);
    expected["sound_settings.txt"] = settings_text;

    // As the desktop platform starts: the id is made once and kept in the documents folder.
    game->pf.device().unique_id = platform::install_id(game.documents_dir());
    game::send_debug_data(game.g());
    EXPECT_TRUE(alert_messages().empty()); // not before the answers
    auto until = std::chrono::steady_clock::now() + 5s;
    while (server.requests().size() < 4 && std::chrono::steady_clock::now() < until) game.step(stamp += 16);
    for (int i = 0; i < 5; ++i) game.step(stamp += 16);
    EXPECT_TRUE(alert_messages().empty()); // nor while one is still out
    settle();

    const std::string uid = game->pf.device().unique_id;
    EXPECT_EQ(file("install_id.txt"), uid + "\n"); // the per-install id, never a device's
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), expected.size());
    std::set<std::string> sent;
    for (const auto& r : requests) {
        EXPECT_EQ(r.path, "/debug_handle.php");
        EXPECT_EQ(r.headers.find("x-www-form-urlencoded"), std::string::npos);
        const std::string head = "uid=" + uid + "&keya=";
        ASSERT_EQ(r.body.substr(0, head.size()), head);
        std::string rest = r.body.substr(head.size());
        std::string name = rest.substr(0, rest.find("&data="));
        ASSERT_TRUE(expected.count(name)) << name;
        EXPECT_EQ(r.body, head + name + "&data=" + expected[name]);
        EXPECT_TRUE(sent.insert(name).second) << name << " sent twice";
    }
    EXPECT_EQ(alert_messages(), std::vector<std::string>{"Debug data successfully sent "});
}

// What is no plain file (a FIFO, a link to /dev/zero, a folder) under a name the upload reads is
// passed over with one line; the files around it, the level files after it too, are sent.
TEST_F(DebugTransferTest, UploadPassesOverWhatIsNoPlainFileWithOneLineAndSendsTheRest) {
    LoopbackServer server([](const LoopbackRequest&) { return LoopbackAnswer{200, "stored"}; });
    game->debug_transfer.server = server.base();
    ::alarm(120); // an upload that waits on a FIFO ends the run instead of hanging it
    std::size_t seen = 0;
    for (const char* odd : {"slot1Level2.txt", "slot1.txt", "resume.txt", "sound_settings.txt"}) {
        for (testing_support::OddKind kind : testing_support::odd_kinds) {
            const std::string what = std::string(odd) + " as " + testing_support::odd_kind_name(kind);
            for (const auto& entry : std::filesystem::directory_iterator(game.documents_dir()))
                std::filesystem::remove_all(entry.path());
            std::set<std::string> expected;
            for (int level : {1, 2, 3}) put("slot1Level" + std::to_string(level) + ".txt", level_text(level));
            put("slot1.txt", level1_text);
            put("resume.txt", level1_text);
            put("sound_settings.txt", settings_text);
            for (const char* name : {"slot1Level1.txt", "slot1Level2.txt", "slot1Level3.txt", "slot1.txt",
                                     "resume.txt", "sound_settings.txt"})
                if (std::string(name) != odd) expected.insert(name);
            const std::string path = game.documents_dir() + "/" + odd;
            std::filesystem::remove(path);
            ASSERT_TRUE(testing_support::make_odd_file(path, kind)) << what;

            testing::internal::CaptureStderr();
            game::send_debug_data(game.g());
            const std::string said = testing::internal::GetCapturedStderr();
            settle();
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << what << ": " << said;
            EXPECT_NE(said.find(odd), std::string::npos) << what << ": " << said;
            auto requests = server.requests();
            std::set<std::string> sent;
            for (std::size_t i = seen; i < requests.size(); ++i) {
                const std::string& body = requests[i].body;
                const std::size_t from = body.find("&keya=") + 6;
                sent.insert(body.substr(from, body.find("&data=") - from));
            }
            seen = requests.size();
            EXPECT_EQ(sent, expected) << what;
            EXPECT_TRUE(testing_support::odd_file_still_there(path, kind)) << what;
            EXPECT_EQ(alert_messages().back(), "Debug data successfully sent ") << what;
        }
    }
    ::alarm(0);
}

// A server that refuses some uploads must not be reported as a success.
TEST_F(DebugTransferTest, UploadWithARefusedFileAlertsANetworkErrorInsteadOfSuccess) {
    LoopbackServer server([](const LoopbackRequest& r) {
        bool settings = r.body.find("keya=sound_settings.txt") != std::string::npos;
        return LoopbackAnswer{settings ? 500 : 200, settings ? "<html>oops</html>" : "stored"};
    });
    game->debug_transfer.server = server.base();
    put("slot1Level1.txt", level1_text);
    put("sound_settings.txt", settings_text);
    game::send_debug_data(game.g());
    settle();
    EXPECT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(alert_messages(), std::vector<std::string>{"Network error! "});
}

// By file name; every other file answers empty. The probe names the settings, so their answer is
// also the probe's.
struct Download {
    std::map<std::string, LoopbackAnswer> answers;
};

LoopbackServer::Handler corrected_data(Download d) {
    return [d](const LoopbackRequest& r) {
        if (r.path != "/debug_get.php" || r.body.rfind("keya=", 0) != 0) return LoopbackAnswer{404, "?"};
        std::string name = r.body.substr(5);
        auto it = d.answers.find(name);
        return it == d.answers.end() ? LoopbackAnswer{200, ""} : it->second;
    };
}

TEST_F(DebugTransferTest, DownloadReplacesAndCreatesTheAnsweredFilesAndLeavesTheRest) {
    // The probe asks for the settings too: its answer is the settings' corrected text.
    Download d;
    d.answers["sound_settings.txt"] = {200, settings_text};
    d.answers["slot1Level1.txt"] = {200, level1_text};
    d.answers["slot1Level7.txt"] = {200, level_text(7)};
    LoopbackServer server(corrected_data(d));
    game->debug_transfer.server = server.base();
    put("slot1Level1.txt", level_text(1));
    put("slot1Level2.txt", level_text(2));
    put("sound_settings.txt", "settings|main#|sound#s+sound_volume_music=z+0,");

    game::rewrite_data(game.g());
    EXPECT_EQ(alert_messages(), std::vector<std::string>{"Starting download "});
    settle();

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u + 24u);
    std::multiset<std::string> asked;
    for (const auto& r : requests) asked.insert(r.body);
    for (const auto& name : game::debug_download_files(game.g()))
        EXPECT_EQ(asked.count("keya=" + name), name == "sound_settings.txt" ? 2u : 1u) << name;
    EXPECT_EQ(file("slot1Level1.txt"), level1_text);
    EXPECT_EQ(file("slot1Level2.txt"), level_text(2)); // empty answer: kept
    EXPECT_EQ(file("slot1Level7.txt"), level_text(7)); // never reached: created
    EXPECT_FALSE(file("slot1Level3.txt"));
    EXPECT_FALSE(file("resume.txt"));
    EXPECT_EQ(file("sound_settings.txt"), settings_text);
    EXPECT_EQ(alert_messages(), std::vector<std::string>{"Starting download "});
}

// Answers that are not a file of ours leave the local file as it was, and the player hears of it
// once.
TEST_F(DebugTransferTest, DownloadKeepsTheLocalFileForAnAnswerThatIsNotAFileOfItsKind) {
    struct Case {
        const char* what;
        std::string name;
        LoopbackAnswer answer;
    };
    const std::vector<Case> cases = {
        {"an error page",                              "slot1Level1.txt",    {404, "<html><body>Not Found</body></html>"}              },
        {"a server error with a level text",           "slot1Level1.txt",    {500, level1_text}                                        },
        {"a captive portal page",                      "slot1Level1.txt",    {200, "<html>Please log in</html>"}                       },
        {"a level text for the settings",              "sound_settings.txt", {200, level1_text}                                        },
        {"a settings text for a level",                "slot1.txt",          {200, settings_text}                                      },
        {"a level file with a tower off the slots",
         "slot1Level1.txt",                                                  {200, "level|main#|tower#cannon,42,s+damage=z+12.5,|ship#s+money=z+250,s+life=z+5000,"
               "|levels#s+current_level=z+1,|player#|spells_bought#|spelleffects#"}                         },
        {"a level file for a level past the campaign", "resume.txt",         {200, level_text(99)}                                     },
        {"a settings file with a volume as text",
         "sound_settings.txt",                                               {200, "settings|main#|sound#s+sound_volume_music=s+loud,"}},
        {"an oversized answer",                        "slot1Level1.txt",    {200, "level|" + std::string(70 * 1024, 'x')}             },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        while (game->alerts && game->alerts->open_count() > 0)
            game->alerts->close(game->alerts->open_alerts().back().id);
        Download d;
        d.answers["sound_settings.txt"] = {200, settings_text};
        d.answers[c.name] = c.answer;
        LoopbackServer server(corrected_data(d));
        game->debug_transfer.server = server.base();
        put(c.name, c.name == "sound_settings.txt" ? settings_text + "#" : level_text(2));
        const std::optional<std::string> before = file(c.name);

        game::rewrite_data(game.g());
        settle();
        EXPECT_EQ(server.requests().size(), 25u);
        EXPECT_EQ(file(c.name), before);
        EXPECT_EQ(alert_messages(), (std::vector<std::string>{"Starting download ", "Network error! "}));
    }
}

TEST_F(DebugTransferTest, DownloadWithNothingOnTheServerStopsAfterTheProbe) {
    LoopbackServer server(corrected_data({}));
    game->debug_transfer.server = server.base();
    put("slot1Level1.txt", level1_text);
    game::rewrite_data(game.g());
    settle();
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].body, "keya=sound_settings.txt");
    EXPECT_EQ(file("slot1Level1.txt"), level1_text);
    EXPECT_EQ(alert_messages(),
              (std::vector<std::string>{"Starting download ", "No corrected data available"}));
}

// No server listening: one alert for the whole transfer, and every file as it was.
TEST_F(DebugTransferTest, ServerDownGivesOneNetworkErrorAndLosesNothing) {
    game->debug_transfer.server =
        "http://127.0.0.1:" + std::to_string(testing_support::closed_loopback_port());
    put("slot1Level1.txt", level1_text);
    put("slot1Level2.txt", level_text(2));
    put("sound_settings.txt", settings_text);

    game::send_debug_data(game.g());
    settle();
    EXPECT_EQ(alert_messages(), std::vector<std::string>{"Network error! "});
    game->alerts->close(game->alerts->open_alerts().back().id);

    game::rewrite_data(game.g());
    settle();
    EXPECT_EQ(alert_messages(), (std::vector<std::string>{"Starting download ", "Network error! "}));
    EXPECT_EQ(file("slot1Level1.txt"), level1_text);
    EXPECT_EQ(file("slot1Level2.txt"), level_text(2));
    EXPECT_EQ(file("sound_settings.txt"), settings_text);
}

// Without a server address nothing leaves the machine, and plain http is refused off this machine.
TEST_F(DebugTransferTest, NoAddressOrAPlainRemoteAddressSendsNothing) {
    for (const std::string& address : {std::string(), std::string("http://192.0.2.1")}) {
        SCOPED_TRACE(address);
        game->debug_transfer.server = address;
        put("slot1Level1.txt", level1_text);
        game::send_debug_data(game.g());
        settle();
        ASSERT_FALSE(alert_messages().empty());
        EXPECT_EQ(alert_messages().back(), "Network error! ");
        game->alerts->close(game->alerts->open_alerts().back().id);
    }
}

} // namespace

namespace {

// The two buttons of the load menu exist only under their switches and start their transfer.
TEST_F(DebugTransferTest, LoadMenuButtonsStartTheirTransferOnlyUnderTheirSwitches) {
    LoopbackServer server(corrected_data({}));
    game->debug_transfer.server = server.base();
    put("slot1Level1.txt", level1_text);
    const double cx = game->screen.disp_width / 2, cy = game->screen.disp_height / 2;
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        game->switches.SEND_DEBUG_DATA = game->switches.GET_DEBUG_DATA = on;
        game::open_load_menu(game.g(), game::LoadMenuMode::start);
        game.step(stamp += 16);
        const std::size_t before = server.requests().size();
        game.tap(cx - 300, cy - 160); // "Send debug data"
        game.step(stamp += 16);
        game.tap(cx + 50 + 60, cy - 160); // "Load corrected data", left of its centre
        game.step(stamp += 16);
        settle();
        auto requests = server.requests();
        std::multiset<std::string> paths;
        for (std::size_t i = before; i < requests.size(); ++i) paths.insert(requests[i].path);
        EXPECT_EQ(paths.count("/debug_handle.php"), on ? 1u : 0u);
        EXPECT_EQ(paths.count("/debug_get.php"), on ? 1u : 0u);
        while (game->alerts && game->alerts->open_count() > 0)
            game->alerts->close(game->alerts->open_alerts().back().id);
    }
}

} // namespace
