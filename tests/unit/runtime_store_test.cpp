// The named local store: atomic writes, reading back, corrupt files, names.
#include <algorithm>
#include <sstream>

#include "runtime_harness.h"

using rttest::TempDir;
using rttest::TestApp;
using rt::LocalStore;
namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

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
        EXPECT_FALSE(fs::exists(dir.path / "mylocalsave.json.tmp"));
        s.set("level_ok", 4);  // not flushed: the file keeps the last flush
    }
    LocalStore again(dir.path, "mylocalsave");
    EXPECT_EQ(again.get("level_ok"), nlohmann::json(3));
    EXPECT_EQ(again.get("lv_scores"), nlohmann::json::array({0, 120, 80}));
    EXPECT_FALSE(again.get("curlevel").has_value());
    again.clear();
    ASSERT_TRUE(again.flush());
    EXPECT_TRUE(LocalStore(dir.path, "mylocalsave").all().empty());
}

TEST(RuntimeStore, AppStoreLivesInThePlatformFolderAcrossApps) {
    TempDir dir;
    {
        TestApp t("app.json", dir.path);
        rt::App& app = t.start();
        app.store("mylocalsave").set("curlevel", 5);
        EXPECT_EQ(&app.store("mylocalsave"), &app.store("mylocalsave"));
        ASSERT_TRUE(app.store("mylocalsave").flush());
    }
    EXPECT_TRUE(fs::exists(dir.path / "mylocalsave.json"));  // a given folder is left in place
    TestApp t("app.json", dir.path);
    EXPECT_EQ(t.start().store("mylocalsave").get("curlevel"), nlohmann::json(5));
}

TEST(RuntimeStore, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    for (std::string bad : {"{\"level_ok\": 3", "[1, 2]", "", "\"text\"", "\xff\xfe garbage"}) {
        SCOPED_TRACE(bad);
        TempDir dir;
        dir.write("mylocalsave.json", bad);
        testing::internal::CaptureStderr();
        LocalStore s(dir.path, "mylocalsave");
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(s.all().empty());
        EXPECT_EQ(lines(err), 1) << err;
        EXPECT_NE(err.find("mylocalsave.json"), std::string::npos);
        EXPECT_FALSE(fs::exists(dir.path / "mylocalsave.json"));
        EXPECT_EQ(readFile(dir.path / "mylocalsave.json.corrupt"), bad);  // nothing lost

        s.set("level_ok", 1);
        ASSERT_TRUE(s.flush());
        EXPECT_EQ(LocalStore(dir.path, "mylocalsave").get("level_ok"), nlohmann::json(1));
    }
}

TEST(RuntimeStore, InvalidNameCannotReachOutsideTheFolder) {
    TempDir outer;
    fs::path dir = outer.path / "data";
    fs::create_directories(dir);
    for (std::string name : std::vector<std::string>{"../evil", "a/b", "..", "", "/etc/evil", "x.json", std::string(65, 'a'), "bad\\name"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(LocalStore::validName(name));
        LocalStore s(dir, name);
        EXPECT_EQ(s.file().parent_path(), dir);
        s.set("k", 1);
        ASSERT_TRUE(s.flush());
    }
    for (auto& e : fs::directory_iterator(outer.path)) EXPECT_EQ(e.path(), dir);
    EXPECT_TRUE(LocalStore::validName("mylocalsave"));
    EXPECT_TRUE(LocalStore::validName("run-store_2"));
}

TEST(RuntimeStore, FailedFlushKeepsTheDataAndSaysWhy) {
    TempDir dir;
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
