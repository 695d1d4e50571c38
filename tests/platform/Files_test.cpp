// The documents and resource folders: round trips, refused names, and the atomic replace.
#include "platform/Files.hpp"

#include "support/HeadlessPlatform.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>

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

} // namespace
