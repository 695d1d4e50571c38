// The documents and resource folders: round trips, refused names, the atomic replace, and what is
// read of a name that holds no plain file or a very large one.
#include "platform/Files.hpp"

#include "support/HeadlessPlatform.hpp"
#include "support/Odd_files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::Files;
using platform::Folder;
using testing_support::TempDir;

TEST(Files, WriteReadListRemoveRoundTrip) {
    TempDir docs, res;
    // The folder named here does not exist yet, so the two checks below also cover asking about a
    // file before there is any folder.
    Files files(docs.path() + "/mothership", res.path());
    EXPECT_FALSE(files.exists("slot1.txt"));
    EXPECT_FALSE(files.read("slot1.txt"));

    // The documents folder is made on the first write.
    ASSERT_TRUE(files.write("slot1.txt", "level|main#"));
    // The length 3 is needed: built from the bare literal, the string would end at the zero byte
    // and hold just "a".
    ASSERT_TRUE(files.write("slot1Level1.txt", std::string("a\0b", 3)));
    EXPECT_EQ(files.read("slot1.txt"), "level|main#");
    EXPECT_EQ(files.read("slot1Level1.txt"), std::string("a\0b", 3));
    ASSERT_TRUE(files.write("slot1.txt", "second"));
    EXPECT_EQ(files.read("slot1.txt"), "second");
    // No temporary file is left beside the targets.
    EXPECT_EQ(files.list(), (std::vector<std::string>{"slot1.txt", "slot1Level1.txt"}));

    EXPECT_TRUE(files.remove("slot1.txt"));
    EXPECT_FALSE(files.exists("slot1.txt"));
    // A second removal answers false, so the result tells whether a file was really there.
    EXPECT_FALSE(files.remove("slot1.txt"));
}

TEST(Files, ResourceFolderIsReadSeparately) {
    TempDir docs, res;
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // it is read below.
    std::ofstream(res.file("debug/slot1Level2.txt")) << "level|prepared";
    Files files(docs.path(), res.path());
    EXPECT_EQ(files.read("debug/slot1Level2.txt", Folder::resources), "level|prepared");
    EXPECT_TRUE(files.exists("debug/slot1Level2.txt", Folder::resources));
    EXPECT_FALSE(files.exists("debug/slot1Level2.txt"));
    EXPECT_EQ(files.list("debug", Folder::resources), (std::vector<std::string>{"slot1Level2.txt"}));
    EXPECT_TRUE(files.list("nothing here", Folder::resources).empty());
}

TEST(Files, RefusesNamesThatLeaveTheFolder) {
    TempDir base;
    std::string docs = base.path() + "/docs";
    Files files(docs, base.path() + "/res");
    ASSERT_TRUE(files.write("inside.txt", "x"));
    // "a//b" and "./x" would stay inside the folder and are refused all the same: the rule is
    // about the form of the name, not just where it leads.
    for (const char* name : {"../outside.txt", "/tmp/abs.txt", "a/../../b.txt", "", "a//b", "./x"}) {
        EXPECT_FALSE(files.write(name, "bad")) << name;
        EXPECT_FALSE(files.read(name)) << name;
        EXPECT_FALSE(files.remove(name)) << name;
        EXPECT_FALSE(files.exists(name)) << name;
    }
    struct stat st;
    // With docs directly under base, "../outside.txt" would have landed here, so this looks at the
    // disk itself instead of relying on the answers of Files.
    EXPECT_NE(::stat((base.path() + "/outside.txt").c_str(), &st), 0);
    EXPECT_TRUE(files.write("sub/inner.txt", "fine"));
    EXPECT_EQ(files.read("sub/inner.txt"), "fine");
}

TEST(Files, WriteFailingHalfWayKeepsTheOldContent) {
    TempDir docs;
    Files files(docs.path(), docs.path());
    const std::string old_content = "level|main#|old";
    ASSERT_TRUE(files.write("slot1Level3.txt", old_content));

    // A file-size limit makes the write fail after 64 bytes, like a disk that fills up mid-write.
    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Passing the size limit raises SIGXFSZ, which ends the process by default; once ignored, the
    // write call fails with an error instead.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Just the soft limit is lowered. An unprivileged process may raise it again up to the hard
    // limit, which makes the restore below possible.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked after the limit and the handler are restored, so the checks
    // and later tests run under normal conditions.
    bool written = files.write("slot1Level3.txt", std::string(4096, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, old_handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(files.read("slot1Level3.txt"), old_content);
    EXPECT_EQ(files.list(), (std::vector<std::string>{"slot1Level3.txt"}));
}

TEST(Files, UnwritableFolderAnswersFalse) {
    TempDir base;
    std::ofstream(base.file("plainfile")) << "x";
    // A plain file stands where the folder should be. This fails for every user, whereas
    // permission bits would not stop root.
    Files files(base.path() + "/plainfile", base.path());
    EXPECT_FALSE(files.write("slot1.txt", "x"));
    EXPECT_FALSE(files.read("slot1.txt"));
    EXPECT_TRUE(files.list().empty());
}

// Captures what fn says on the console.
template <class F> std::string console_of(F fn) {
    testing::internal::CaptureStderr();
    fn();
    return testing::internal::GetCapturedStderr();
}

TEST(Files, OnlyAPlainFileIsReadAndNoMoreOfItThanTheLimitAndOne) {
    ::alarm(60); // a read that waits on the FIFO ends the run instead of hanging it
    for (testing_support::OddKind kind : testing_support::odd_kinds) {
        TempDir docs;
        Files files(docs.path(), docs.path());
        ASSERT_TRUE(testing_support::make_odd_file(docs.path() + "/slot1.txt", kind));
        std::optional<std::string> text;
        const std::string said = console_of([&] { text = files.read("slot1.txt"); });
        EXPECT_FALSE(text) << testing_support::odd_kind_name(kind);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("slot1.txt"), std::string::npos) << said;
        EXPECT_EQ(files.entry("slot1.txt"), platform::Entry::other);
        EXPECT_FALSE(files.exists("slot1.txt"));
        EXPECT_TRUE(testing_support::odd_file_still_there(docs.path() + "/slot1.txt", kind));
    }
    ::alarm(0);

    TempDir docs;
    Files files(docs.path(), docs.path());
    // A missing file is nothing there, and not said.
    EXPECT_EQ(files.entry("slot1.txt"), platform::Entry::none);
    EXPECT_EQ(console_of([&] { EXPECT_FALSE(files.read("slot1.txt")); }), "");

    ASSERT_TRUE(files.write("slot1Level1.txt", std::string(3 * 1024 * 1024, 'x')));
    EXPECT_EQ(files.entry("slot1Level1.txt"), platform::Entry::file);
    EXPECT_EQ(files.read("slot1Level1.txt", Folder::documents, 1000)->size(), 1001u);
    EXPECT_EQ(files.read("slot1Level1.txt", Folder::documents, 5 * 1024 * 1024)->size(), 3u * 1024 * 1024);
    // The largest limit there is reads the whole file, and no read holds more than read_limit + 1.
    EXPECT_EQ(files.read("slot1Level1.txt", Folder::documents, SIZE_MAX)->size(), 3u * 1024 * 1024);
    ASSERT_EQ(::truncate((docs.path() + "/slot1Level1.txt").c_str(), platform::read_limit + 4096), 0);
    EXPECT_EQ(files.read("slot1Level1.txt", Folder::documents, SIZE_MAX)->size(), platform::read_limit + 1);
}

TEST(Files, AFailedWriteSaysWhatStaysUnderTheName) {
    struct Case {
        const char* what;
        bool fill_disk; // the write fails half-way, as on a full disk
        const char* says;
    };
    const Case cases[] = {
        {"an old file", true,  "; the old file is kept"                                },
        {"nothing",     true,  "; no file is there"                                    },
        {"a folder",    false, "; a folder stands under that name and is left as it is"},
    };
    for (const Case& c : cases) {
        TempDir docs;
        Files files(docs.path(), docs.path());
        if (c.what == std::string("an old file")) {
            ASSERT_TRUE(files.write("slot1.txt", "old"));
        }
        if (c.what == std::string("a folder")) {
            ASSERT_EQ(::mkdir((docs.path() + "/slot1.txt").c_str(), 0755), 0);
        }
        struct rlimit saved;
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = 1024; // room for the console line, which the capture writes to a file too
        if (c.fill_disk) {
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        bool written = true;
        const std::string said =
            console_of([&] { written = files.write("slot1.txt", std::string(8192, 'n')); });
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, old_handler);
        EXPECT_FALSE(written) << c.what;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find("slot1.txt"), std::string::npos) << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
    }
}

} // namespace
