// The named local store: atomic writes, reading back, corrupt files, names.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>

#include "runtime_harness.h"

using rttest::TempDir;
using rttest::TestApp;
using rt::LocalStore;
namespace fs = std::filesystem;

namespace {

// Reads the raw bytes of a file, binary so that nothing is translated. A file that cannot be
// opened reads as an empty string, so a match with non-empty text also shows that the file exists.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Counts line ends, not lines of text: a message without a closing newline counts 0, so the tests'
// 1 means exactly one finished line.
int lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

TEST(RuntimeStore, FlushWritesWholeFileThatANewStoreReads) {
    TempDir dir;
    {
        LocalStore s(dir.path, "mylocalsave");
        s.set("level_ok", 3);
        s.set("lv_scores", nlohmann::json::array({0, 120, 80}));
        ASSERT_TRUE(s.flush());
        auto j = nlohmann::json::parse(readFile(dir.path / "mylocalsave.json"));
        EXPECT_EQ(j["level_ok"], 3);
        // The new content is written under the .tmp name and then renamed over the real file, so a
        // finished flush leaves no .tmp behind.
        EXPECT_FALSE(fs::exists(dir.path / "mylocalsave.json.tmp"));
        s.set("level_ok", 4);  // not flushed: the file keeps the last flush
    }
    // Reads from disk into a separate object while the first one is already destroyed. Seeing 3
    // and not 4 shows that destruction does not flush: unsaved changes are lost.
    LocalStore again(dir.path, "mylocalsave");
    EXPECT_EQ(again.get("level_ok"), nlohmann::json(3));
    EXPECT_EQ(again.get("lv_scores"), nlohmann::json::array({0, 120, 80}));
    EXPECT_FALSE(again.get("curlevel").has_value());
    again.clear();
    ASSERT_TRUE(again.flush());
    // clear() reaches the file only through the flush above; a third store confirms it by reading
    // the file afresh.
    EXPECT_TRUE(LocalStore(dir.path, "mylocalsave").all().empty());
}

TEST(RuntimeStore, AppStoreLivesInThePlatformFolderAcrossApps) {
    TempDir dir;
    {
        TestApp t("app.json", dir.path);
        rt::App& app = t.start();
        app.store("mylocalsave").set("curlevel", 5);
        // One name gives one object per app. The set above and the flush below are separate calls
        // to store(), and work together only because both reach the same instance.
        EXPECT_EQ(&app.store("mylocalsave"), &app.store("mylocalsave"));
        ASSERT_TRUE(app.store("mylocalsave").flush());
    }
    EXPECT_TRUE(fs::exists(dir.path / "mylocalsave.json"));  // a given folder is left in place
    TestApp t("app.json", dir.path);
    EXPECT_EQ(t.start().store("mylocalsave").get("curlevel"), nlohmann::json(5));
}

// What a store makes of a file on disk: the line it says, and the store it starts with.
struct Opened {
    std::string err;
    bool empty;
    bool writable;
};

// Loads the store once and keeps what can be seen of it after it is gone. Loading happens in the
// constructor, so the capture wraps just that line. The call can change the disk: a corrupt file
// is moved aside by it.
Opened open(const fs::path& dir) {
    testing::internal::CaptureStderr();
    LocalStore s(dir, "mylocalsave");
    std::string err = testing::internal::GetCapturedStderr();
    return {err, s.all().empty(), s.writable()};
}

TEST(RuntimeStore, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    // Valid JSON whose padding alone is kMaxBytes long; the 11 characters around it push the file
    // over the limit, so size is the one reason to refuse it.
    std::string big = "{\"pad\": \"" + std::string(LocalStore::kMaxBytes, 'x') + "\"}";
    // The list and the text parse well but are not objects, which is what a store needs at the top
    // level.
    const std::pair<const char*, std::string> cases[] = {
        {"truncated", "{\"level_ok\": 3"},
        {"a list", "[1, 2]"},
        {"empty", ""},
        {"a text", "\"text\""},
        {"binary", "\xff\xfe garbage"},
        {"nested past the limit", "{\"level_ok\": 3, \"x\": " + std::string(50000, '[') + std::string(50000, ']') + "}"},
        {"a number beyond a double", "{\"level_ok\": 1e400}"},
        {"above the size limit", big},
    };
    for (auto& [what, bad] : cases) {
        SCOPED_TRACE(what);
        // A new folder per case, so the backup is number 1 each time.
        TempDir dir;
        dir.write("mylocalsave.json", bad);
        Opened o = open(dir.path);
        EXPECT_TRUE(o.empty);
        EXPECT_EQ(lines(o.err), 1) << o.err;
        EXPECT_NE(o.err.find("is corrupt"), std::string::npos) << o.err;
        EXPECT_NE(o.err.find("moved to " + (dir.path / "mylocalsave.json.corrupt-1").string()), std::string::npos) << o.err;
        EXPECT_FALSE(fs::exists(dir.path / "mylocalsave.json"));
        // EXPECT_TRUE on the comparison keeps a mismatch from printing both texts, which are huge
        // in the last case.
        EXPECT_TRUE(readFile(dir.path / "mylocalsave.json.corrupt-1") == bad);  // nothing lost

        // Once the bad file is out of the way its name is free, and the store saves and loads as
        // usual.
        LocalStore s(dir.path, "mylocalsave");
        s.set("level_ok", 1);
        ASSERT_TRUE(s.flush());
        EXPECT_EQ(LocalStore(dir.path, "mylocalsave").get("level_ok"), nlohmann::json(1));
    }
}

TEST(RuntimeStore, EachCorruptFileKeepsItsOwnBackupUpToTheLimit) {
    TempDir dir;
    // Two more than the store keeps, so the two oldest backups must drop out.
    const int corruptions = LocalStore::kBackups + 2;
    for (int i = 1; i <= corruptions; ++i) {
        // The previous round moved the file away, so each round writes a new one; its number tells
        // the backups apart.
        dir.write("mylocalsave.json", "broken " + std::to_string(i));
        EXPECT_EQ(lines(open(dir.path).err), 1);
    }
    // The oldest went; the rest are in order, the newest last.
    for (int n = 1; n <= LocalStore::kBackups; ++n) {
        fs::path backup = dir.path / ("mylocalsave.json.corrupt-" + std::to_string(n));
        // With kBackups + 2 corruptions, backup 1 holds "broken 3": 1 + (kBackups + 2) - kBackups.
        // "broken 1" and "broken 2" are gone.
        EXPECT_EQ(readFile(backup), "broken " + std::to_string(n + corruptions - LocalStore::kBackups)) << backup;
    }
    EXPECT_FALSE(fs::exists(dir.path / ("mylocalsave.json.corrupt-" + std::to_string(LocalStore::kBackups + 1))));
}

// A file that cannot be read is not corrupt: it stays as it is, and the
// store never writes over it.
TEST(RuntimeStore, UnreadableFileIsLeftAloneAndNeverOverwritten) {
    const std::string saved = "{\"level_ok\": 7}";
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;  // makes mylocalsave.json unreadable
    };
    std::vector<Case> cases = {
        {"a folder in its place", [](const fs::path& f) { fs::create_directories(f / "inner"); }},
        {"a link to itself", [](const fs::path& f) { fs::create_symlink(f.filename(), f); }},
        {"a pipe in its place", [](const fs::path& f) { ::mkfifo(f.c_str(), 0600); }},  // opening one would block
    };
    if (::geteuid() != 0)  // the superuser reads every file
        cases.push_back({"no permission to read", [&saved](const fs::path& f) {
                             // The temporary stream closes at the end of this statement, so the
                             // text is on disk before the permissions are taken away.
                             std::ofstream(f) << saved;
                             fs::permissions(f, fs::perms::none);
                         }});
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        fs::path file = dir.path / "mylocalsave.json";
        c.make(file);
        testing::internal::CaptureStderr();
        LocalStore s(dir.path, "mylocalsave");
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(lines(err), 1) << err;
        EXPECT_NE(err.find("cannot be read"), std::string::npos) << err;
        EXPECT_EQ(err.find("moved"), std::string::npos) << err;
        EXPECT_TRUE(s.all().empty());
        s.set("level_ok", 0);
        testing::internal::CaptureStderr();
        // The value set above lives in memory only: a store that could not read its file refuses
        // to save, since saving would replace data it never saw.
        EXPECT_FALSE(s.flush());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // said once, when read
        EXPECT_FALSE(fs::exists(dir.path / "mylocalsave.json.corrupt-1"));
        EXPECT_FALSE(fs::exists(dir.path / "mylocalsave.json.tmp"));
        std::error_code ec;
        // The error code overload does not throw, which matters for the link to itself, where
        // following the link fails.
        fs::permissions(file, fs::perms::owner_all, fs::perm_options::add, ec);  // so the folder can go
    }
}

TEST(RuntimeStore, CorruptFileThatCannotBeMovedSaysSoAndIsKept) {
    TempDir dir;
    // Every backup name taken by a folder that cannot be removed.
    for (int n = 1; n <= LocalStore::kBackups; ++n) dir.write("mylocalsave.json.corrupt-" + std::to_string(n) + "/x", "");
    // The folders above each hold a file x, so a plain file can neither replace them nor be
    // renamed onto them.
    dir.write("mylocalsave.json", "{broken");
    Opened o = open(dir.path);
    EXPECT_EQ(lines(o.err), 1) << o.err;
    EXPECT_NE(o.err.find("could not be moved aside"), std::string::npos) << o.err;
    EXPECT_EQ(o.err.find("moved to"), std::string::npos) << o.err;
    EXPECT_FALSE(o.writable);
    // Opening the store again repeats the complaint; it is captured here and dropped, having been
    // checked above.
    testing::internal::CaptureStderr();
    LocalStore s(dir.path, "mylocalsave");
    s.set("level_ok", 1);
    EXPECT_FALSE(s.flush());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(readFile(dir.path / "mylocalsave.json"), "{broken");
}

// A save killed at any moment leaves a whole file, the old one or the new,
// and a later save never reads older than an earlier one. STORE_KILLS sets
// how many kills (default 200).
TEST(RuntimeStore, KillsDuringSavesLeaveTheOldOrTheNewFile) {
    const char* env = std::getenv("STORE_KILLS");
    // Text that is not a number gives 0, and then no kill is made.
    const int kills = env ? std::atoi(env) : 200;
    TempDir dir;
    {
        LocalStore first(dir.path, "mylocalsave");
        first.set("n", 0);
        first.set("pad", std::string(400, 'x'));  // about the size of a real save
        ASSERT_TRUE(first.flush());
    }
    // A fixed seed gives the same delays on each run, though where a kill lands still depends on
    // scheduling.
    std::mt19937 rng(14);
    int last = 0, midWrite = 0;
    for (int i = 0; i < kills; ++i) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child saves in an endless loop and leaves it only by SIGKILL, so it never returns
        // into the test runner.
        if (pid == 0) {
            LocalStore s(dir.path, "mylocalsave");
            int n = s.get("n").value_or(0).get<int>();
            for (;;) {
                s.set("n", ++n);
                s.flush();
            }
        }
        ::usleep(rng() % 4000);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        // Adds one when the kill left a .tmp file behind. The count is only reported, as it
        // depends on timing.
        midWrite += fs::exists(dir.path / "mylocalsave.json.tmp");
        Opened o = open(dir.path);
        ASSERT_EQ(o.err, "") << "kill " << i;
        // A missing "n" becomes -1, which fails the next check. Equal to last is allowed: the
        // child may die before its first rename.
        int n = LocalStore(dir.path, "mylocalsave").get("n").value_or(-1).get<int>();
        ASSERT_GE(n, last) << "kill " << i;
        last = n;
    }
    std::cout << kills << " kills, " << midWrite << " of them between opening and renaming the new file; "
              << last << " saves made; every file read whole\n";
}

TEST(RuntimeStore, InvalidNameCannotReachOutsideTheFolder) {
    TempDir outer;
    // The data folder sits one level down, so that "../evil" would land in outer, where the
    // listing after the loop would show it.
    fs::path dir = outer.path / "data";
    fs::create_directories(dir);
    for (std::string name : std::vector<std::string>{"../evil", "a/b", "..", "", "/etc/evil", "x.json", std::string(65, 'a'), "bad\\name"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(LocalStore::validName(name));
        LocalStore s(dir, name);
        EXPECT_EQ(s.file().parent_path(), dir);
        s.set("k", 1);
        // A refused name still gives a working store, under a file directly inside the folder.
        ASSERT_TRUE(s.flush());
    }
    for (auto& e : fs::directory_iterator(outer.path)) EXPECT_EQ(e.path(), dir);
    EXPECT_TRUE(LocalStore::validName("mylocalsave"));
    EXPECT_TRUE(LocalStore::validName("run-store_2"));
}

TEST(RuntimeStore, FailedFlushKeepsTheDataAndSaysWhy) {
    TempDir dir;
    // A plain file where the folder should be makes creating the folder, and so the flush, fail.
    dir.write("blocker", "a file where the folder should be");
    LocalStore s(dir.path / "blocker", "mylocalsave");
    s.set("level_ok", 2);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(s.flush());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(err), 1) << err;
    EXPECT_EQ(s.get("level_ok"), nlohmann::json(2));
    EXPECT_EQ(readFile(dir.path / "blocker"), "a file where the folder should be");
}

}  // namespace
