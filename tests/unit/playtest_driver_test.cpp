/*
 * Runs small play scripts through the playtest driver and checks both the verdict and the text it
 * prints. A test hands script text to the fixture, which writes it to a temporary file, loads it
 * back as a script, loads the content and gives both to a new driver; the test then searches the
 * captured output. Since each run builds its own driver and content, only the temporary folder is
 * shared between two runs of one test. Printed values, rotations and the parsing of scripts and
 * comparisons are also checked directly, without a driver.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "playtest/Comparison.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "playtest/TempFolder.h"
#include "playtest/Value.h"
#include "runtime/ContentLoader.h"

namespace {

using playtest::Value;

// Writes a script into a temporary folder and runs it as the driver would.
class DriverTest : public ::testing::Test {
protected:
    struct Result {
        bool passed;
        std::string output;
    };

    // The script is written under the same name on each call, so a second run in one test replaces
    // the first script. The content file defaults to the shared fixture; a test that needs other
    // content passes its own path.
    Result run(const std::string& text, bool verbose = false,
               const std::filesystem::path& contentFile = FIXTURES_DIR "/content/game.json") {
        std::filesystem::path file = folder_.path() / "case.play";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the script is loaded from the file.
        std::ofstream(file) << text;
        auto script = playtest::Script::load(file);
        EXPECT_TRUE(script.has_value());
        auto content = std::make_shared<const rt::Content>(rt::ContentLoader::load(contentFile));
        std::ostringstream out;
        // Both of the driver's streams are the same string stream, so a test need not know which
        // of them a message went to.
        playtest::Driver driver({content, verbose}, out, out);
        // The name given here is the one the tests expect in front of the line number, as in
        // "case.play:4:".
        bool passed = driver.run("case.play", *script);
        return {passed, out.str()};
    }

    playtest::TempFolder folder_;
};

TEST_F(DriverTest, WrongExpectNamesLineExpressionAndActualValue) {
    Result r = run("start\n\n# the dial is faded\nexpect prop root:dial.alpha == 1\nexpect frame == 99\n");
    EXPECT_FALSE(r.passed);
    EXPECT_NE(r.output.find("case.play:4: expect prop root:dial.alpha == 1"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("prop root:dial.alpha is \"0.8\""), std::string::npos) << r.output;
    // The file stops at its first failure.
    EXPECT_EQ(r.output.find("case.play:5"), std::string::npos) << r.output;
}

TEST_F(DriverTest, NotEqualFailsWhenEqual) {
    Result r = run("start\nexpect prop root:dial.rotation != -90\n");
    EXPECT_FALSE(r.passed);
    EXPECT_NE(r.output.find("case.play:2:"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("is \"-90\""), std::string::npos) << r.output;
}

TEST_F(DriverTest, UnknownCommandFailsWithItsLine) {
    Result r = run("start\nwait 10\nfrobnicate 3\n");
    EXPECT_FALSE(r.passed);
    EXPECT_NE(r.output.find("case.play:3: frobnicate 3"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("unknown command 'frobnicate'"), std::string::npos) << r.output;
}

TEST_F(DriverTest, MalformedLinesFailWithTheirLine) {
    struct Case {
        std::string line;
        std::string says;
    };
    const Case cases[] = {
        {"expect frame", "EXPR == VALUE"},
        {"expect bogus == 1", "unknown expression 'bogus'"},
        {"expect prop root:dial.colour == 1", "unknown property 'colour'"},
        {"expect prop root:nothing.x == 1", "nothing matches root:nothing"},
        {"tap sky:dial", "unknown scope 'sky'"},
        {"tap root:hidden", "nothing visible matches root:hidden"},
        {"tap menu:slot1", "nothing visible matches menu:slot1"},
        {"wait soon", "MS must be a number"},
        {"repeat -1 wait 1", "negative"},
        {"key home", "key back"},
        {"if frame == 1", "no command"},
        {"expect frame == ${nobody}", "no value bound to 'nobody'"},
        {"level 1", "nothing visible matches root:c1"},
    };
    for (const Case& c : cases) {
        Result r = run("start\n" + c.line + "\n");
        EXPECT_FALSE(r.passed) << c.line;
        EXPECT_NE(r.output.find("case.play:2: " + c.line), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
}

TEST_F(DriverTest, CommandsNeedAStartedApp) {
    // There is no start line here, unlike in the other scripts.
    Result r = run("expect frame == 1\n");
    EXPECT_FALSE(r.passed);
    EXPECT_NE(r.output.find("no app is running"), std::string::npos) << r.output;
}

TEST(PlaytestValues, PrintedForms) {
    struct Case {
        Value value;
        std::string printed;
    };
    // Numbers are rounded to at most four decimals and lose their trailing zeros: 12.345678 gives
    // 12.3457 and 2.5000 gives 2.5. A value that rounds to zero prints without a sign, so -0.00001
    // gives 0. List elements follow the same rules, joined by commas without blanks.
    const Case cases[] = {
        {180.0, "180"},
        {-90.0, "-90"},
        {0.8, "0.8"},
        {2.5000, "2.5"},
        {1.0 / 3.0, "0.3333"},
        {-2.0 / 3.0, "-0.6667"},
        {-0.00001, "0"},
        {-0.0, "0"},
        {12.345678, "12.3457"},
        {1136.0, "1136"},
        {true, "true"},
        {false, "false"},
        {Value("a b "), "a b "},
        {Value::none(), "none"},
        {Value(std::vector<Value>{3, 0, 7, 7}), "3,0,7,7"},
        {Value(std::vector<Value>{0.5, -0.00001, true}), "0.5,0,true"},
        {Value(std::vector<Value>{}), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value.str(), c.printed);
}

TEST(PlaytestValues, RotationsNormalise) {
    // The result lies above -180 and up to 180 inclusive, so -180 becomes 180. Whole turns are
    // added or taken away: 540 - 360 = 180, -190 + 360 = 170, -720.5 + 720 = -0.5.
    const std::pair<double, std::string> cases[] = {
        {270, "-90"}, {-180, "180"}, {180, "180"}, {540, "180"}, {-190, "170"}, {360, "0"}, {-720.5, "-0.5"}};
    for (auto& [deg, printed] : cases) EXPECT_EQ(Value(playtest::normaliseDegrees(deg)).str(), printed) << deg;
}

// The driver prints what the runtime holds by the same rules.
TEST_F(DriverTest, PropertiesPrintByTheRules) {
    Result r = run(
        "start\n"
        "expect prop root:dial.rotation == -90\n"
        "expect prop root:dial.scale == 0.5\n"
        "expect prop root:odd.x == 0\n"
        "expect prop root:odd.y == 12.3457\n"
        "expect prop root:dial.blend == add\n"
        "expect visible root:dial == true\n");
    EXPECT_TRUE(r.passed) << r.output;
}

TEST_F(DriverTest, ElementsOfListsAndTexts) {
    // An index counts from 0 and picks a list element or a character of a text. The title is
    // "Hello world", so t[4] is the "o" that completes "Go", and t[5] is the blank between the
    // words.
    Result r = run(
        "save code = 3,0,7,7\n"
        "start\n"
        "let code = store code\n"
        "let t = prop root:title.text\n"
        "expect store code == ${code}\n"
        "expect store code == ${code[0]},${code[1]},${code[2]},${code[3]}\n"
        "expect prop root:caption.text == G${t[4]}\n"
        "expect prop root:title.text == Hello${t[5]}world\n");
    EXPECT_TRUE(r.passed) << r.output;

    for (const char* bad : {"${code[4]}", "${t[11]}", "${code[-1]}", "${code[x]}"}) {
        Result b = run("save code = 3,0,7,7\nstart\nlet code = store code\nlet t = prop root:title.text\n"
                       "expect frame == " + std::string(bad) + "\n");
        EXPECT_FALSE(b.passed) << bad;
        EXPECT_NE(b.output.find("case.play:5:"), std::string::npos) << b.output;
    }
}

TEST_F(DriverTest, RepeatZeroRunsNothing) {
    // A frame of 9 would not match, so the run passes only if the second repeated command is never
    // carried out.
    Result r = run("start\nrepeat 0 wait 100\nexpect prop root:ticker.frame == 1\nrepeat 0 expect frame == 9\n");
    EXPECT_TRUE(r.passed) << r.output;
    // The repeats multiply: 2 x 2 x 50 ms is 200 ms, which takes the ticker from frame 1 to frame
    // 3.
    Result twice = run("start\nrepeat 2 repeat 2 wait 50\nexpect prop root:ticker.frame == 3\n");
    EXPECT_TRUE(twice.passed) << twice.output;
}

TEST_F(DriverTest, QuotedValuesKeepTrailingBlanks) {
    // The ticker reaches frame 2 only if the command after the if was run, which shows that the
    // quoted value matched with its trailing blank.
    Result r = run(
        "start\n"
        "expect prop root:tag.text == \"Score: \"\n"
        "if prop root:tag.text == \"Score: \" wait 100\n"
        "expect prop root:ticker.frame == 2\n"
        "expect prop root:tag.text != Score:\n"
        "expect prop root:tag.text == \"Score: \"  # a comment after the value\n");
    EXPECT_TRUE(r.passed) << r.output;

    // Without quotes the blanks at the end are cut off, so "Score:" no longer equals the text,
    // which ends in a blank.
    Result trimmed = run("start\nexpect prop root:tag.text == Score:   \n");
    EXPECT_FALSE(trimmed.passed);
    EXPECT_NE(trimmed.output.find("is \"Score: \", expected \"Score:\""), std::string::npos) << trimmed.output;

    // A # inside quotes is part of the value.
    auto script = playtest::Script::parse("  # note\nexpect msg == \"no #1 \" # why\n\n");
    ASSERT_EQ(script.lines().size(), 1u);
    // The number is the line's place in the source, counting the comment line before it, not its
    // index in the list of commands.
    EXPECT_EQ(script.lines()[0].number, 2);
    EXPECT_EQ(script.lines()[0].text, "expect msg == \"no #1 \"");

    playtest::Comparison c = playtest::Comparison::parseExpect("msg ==");
    EXPECT_EQ(c.value, "");
    // An if needs the quotes to state an empty value, because more words follow; an expect may
    // simply end after the operator.
    c = playtest::Comparison::parseIf("msg == \"\" wait 5");
    EXPECT_EQ(c.value, "");
    EXPECT_EQ(c.rest, "wait 5");
}

// What lies on top at the tapped point takes the tap, whatever PATH found.
TEST_F(DriverTest, TapsGoThroughHitTesting) {
    // The verbose flag makes the driver print where each tap landed. The button's tap ends on the
    // cover, and the one on inner1 is reported for its group.
    Result r = run("start\ntap root:button\ntap root:under\ntap root:inner1\n", true);
    EXPECT_TRUE(r.passed) << r.output;
    EXPECT_NE(r.output.find("tap 200,150 -> root/cover"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("tap 500,150 -> root/under"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("tap 750,150 -> root/group"), std::string::npos) << r.output;
}

TEST_F(DriverTest, ContentWithAnUnknownClassFailsTheStart) {
    std::filesystem::path dir = folder_.path() / "content";
    std::filesystem::create_directories(dir);
    // The loader accepts a class name it cannot resolve, so the content loads and the fault shows
    // up in the driver's output.
    std::ofstream(dir / "game.json") << R"({"width": 100, "height": 100, "root": "top", "include": ["s.json"]})";
    std::ofstream(dir / "s.json") << R"({"symbols": {"top": {"class": "noSuchClass"}}})";
    Result r = run("start\n", false, dir / "game.json");
    EXPECT_FALSE(r.passed);
    EXPECT_NE(r.output.find("no class 'noSuchClass'"), std::string::npos) << r.output;
}

}  // namespace
