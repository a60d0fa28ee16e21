// Content loading: what a good file gives, and one clear message for each
// kind of broken content.
#include <algorithm>
#include <map>

#include "runtime_harness.h"

using rttest::TempDir;
using namespace rt;

namespace {

TEST(RuntimeContent, LoadsTheFixture) {
    Content c = ContentLoader::load(rttest::fixture("app.json"));
    EXPECT_EQ(c.width, 400);
    EXPECT_EQ(c.fps, 10);
    EXPECT_EQ(c.stageColor, 0xFF203040u);
    EXPECT_EQ(c.root, "main");
    EXPECT_EQ(c.setting("title"), "Fixture");
    // A setting that is not there reads as an empty text rather than failing.
    EXPECT_EQ(c.setting("absent"), "");
    ASSERT_EQ(c.sounds.count("tune"), 1u);
    EXPECT_TRUE(c.sounds.at("tune").music);
    EXPECT_EQ(c.sounds.at("beep").lengthMs, 1000);
    EXPECT_GT(c.totalBytes, 0u);

    const Symbol* film = c.symbol("film");
    ASSERT_NE(film, nullptr);
    EXPECT_EQ(film->frames, 6);
    EXPECT_EQ(film->frameOf("mid"), 3);
    const Placement& jumper = film->children.at(4);
    // The id of this placement equals its index among the symbol's children.
    EXPECT_EQ(jumper.id, 4);
    EXPECT_EQ(jumper.from, 1);  // no span given: the whole timeline
    EXPECT_EQ(jumper.to, 6);
    ASSERT_EQ(jumper.keys.size(), 2u);
    EXPECT_FALSE(jumper.keys[0].tween);
    EXPECT_EQ(film->children.at(0).kind, PlacementKind::Rect);
}

TEST(RuntimeContent, KeyframesFoldEarlierKeys) {
    TempDir dir;
    dir.write("game.json", R"({"width": 100, "height": 100, "root": "main", "include": ["s.json"]})");
    // The keys at 5 and 9 each name only one of the two coordinates, so the other has to come from
    // the key before.
    dir.write("s.json", R"({"symbols": {"main": {"frames": 9, "children": [
        {"empty": true, "scale": 2, "keys": [{"frame": 1, "x": 0, "y": 5}, {"frame": 5, "x": 40}, {"frame": 9, "y": 25}]}]}}})");
    Content c = ContentLoader::load(dir.path / "game.json");
    const Placement& p = c.symbol("main")->children.at(0);
    // The folding shows in the stored key itself: the second key names no y, yet holds the 5 of
    // the first.
    EXPECT_EQ(p.keys[1].props.y, 5);
    struct Case {
        int frame;
        double x, y;
    };
    // Between keys the values run in a straight line. X goes from 0 to 40 over frames 1 to 5, so
    // frame 3 gives 20, and then holds. Y stays at 5 until frame 5 and goes to 25 at frame 9, so
    // frame 7 gives 15.
    for (Case k : {Case{1, 0, 5}, Case{3, 20, 5}, Case{5, 40, 5}, Case{7, 40, 15}, Case{9, 40, 25}}) {
        Props at = p.propsAt(k.frame);
        EXPECT_EQ(*at.x, k.x) << k.frame;
        EXPECT_EQ(*at.y, k.y) << k.frame;
        EXPECT_EQ(*at.scaleX, 2) << k.frame;  // the placement's own values stay under the keys
    }
}

// One kind of broken content: the files that differ from a good set, and the pieces of text that
// must all appear in the resulting message, in no fixed order.
struct BrokenCase {
    const char* what;
    // Keyed by file name. A name from the good set replaces that file, and a new name adds one,
    // which is read only if the entry file refers to it.
    std::map<std::string, std::string> files;  // over the good ones
    std::vector<std::string> mentions;
};

// The entry file names s.json as its only include, so most cases can break that one file and leave
// this text alone.
const char* kGoodEntry = R"({"width": 400, "height": 300, "root": "main", "include": ["s.json"]})";

// Wraps symbol definitions into a whole symbols file. The box symbol is always there, so a case
// can place it without defining it. The text follows a comma, so it must hold at least one
// definition and must not be empty.
std::string symbols(const std::string& inner) { return R"({"symbols": {"box": {}, )" + inner + "}}"; }

// The good entry with more fields at its end. As the text follows a comma, it must not be empty.
std::string entryWith(const std::string& fields) {
    return R"({"width": 400, "height": 300, "root": "main", "include": ["s.json"], )" + fields + "}";
}

// A depth of 3 gives "[[[]]]": valid JSON that is nothing but nesting.
std::string nestedLists(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// main holds s1, s1 holds s2, ... s<n-1> holds box: n symbols deep.
std::string symbolChain(int n) {
    // Main always places s1, so n must be at least 3 for s1 to be defined. With n = 4 the loop
    // writes s1, which holds s2, and s2, which holds box: main, s1, s2 and box are four deep.
    std::string s = R"({"symbols": {"box": {}, "main": {"children": [{"symbol": "s1"}]})";
    for (int i = 1; i < n - 1; ++i) {
        std::string next = i + 1 < n - 1 ? "s" + std::to_string(i + 1) : "box";
        s += ", \"s" + std::to_string(i) + R"(": {"children": [{"symbol": ")" + next + R"("}]})";
    }
    return s + "}}";
}

// Each row gives a short title, the files to put over the good ones and the texts to look for.
// Where a symbol is at fault, the texts usually name the symbol and the field, so a message that
// is right about the fault but wrong about the place does not pass. A new row should break one
// thing only, or another fault may be reported first.
std::vector<BrokenCase> brokenCases() {
    // Limits are tried just past their edge: 65 symbols where 64 may nest, 4097 bytes of text
    // where 4096 fit, and 0.5 and 241 fps around the range 1 to 240. The depths of 200000 and
    // 30000 are far beyond it instead, where the loader must still answer with a message and not
    // run out of stack. The sound with no length points at dot.svg, which exists, so that its
    // length is the only fault.
    return {
        {"bad JSON in a symbol file", {{"s.json", R"({"symbols": {"main": {})"}}, {"s.json", "not valid JSON"}},
        {"bad JSON in the entry file", {{"game.json", R"({"width": 400,)"}}, {"game.json", "not valid JSON"}},
        {"unknown child field",
         {{"s.json", symbols(R"("main": {"children": [{"name": "door", "symbol": "box", "colour": "#fff"}]})")}},
         {"s.json", "symbol 'main'", "child 0 ('door')", "field 'colour'", "unknown field"}},
        {"unknown field whose name breaks the line", {{"s.json", symbols(R"("main": {"childr\n": []})")}},
         {"s.json", "symbol 'main'", "field 'childr\\n'", "unknown field"}},
        {"unknown symbol field", {{"s.json", symbols(R"("main": {"frame": 2})")}}, {"s.json", "symbol 'main'", "field 'frame'"}},
        {"unknown entry field",
         {{"game.json", R"({"width": 400, "height": 300, "fsp": 30, "root": "main", "include": ["s.json"]})"}},
         {"game.json", "field 'fsp'"}},
        {"unknown keyframe field",
         {{"s.json", symbols(R"("main": {"frames": 2, "children": [{"symbol": "box", "keys": [{"frame": 1, "alhpa": 0}]}]})")}},
         {"s.json", "symbol 'main'", "field 'alhpa'"}},
        {"missing symbol",
         {{"s.json", symbols(R"("main": {"children": [{"name": "door", "symbol": "nope"}]})")}},
         {"s.json", "symbol 'main'", "child 0 ('door')", "field 'symbol'", "'nope'"}},
        {"span out of range",
         {{"s.json", symbols(R"("main": {"frames": 3, "children": [{"symbol": "box", "frames": [2, 5]}]})")}},
         {"s.json", "symbol 'main'", "field 'frames'", "2..5"}},
        {"span backwards",
         {{"s.json", symbols(R"("main": {"frames": 3, "children": [{"symbol": "box", "frames": [3, 2]}]})")}},
         {"symbol 'main'", "field 'frames'"}},
        {"label out of range", {{"s.json", symbols(R"("main": {"frames": 3, "labels": {"open": 4}})")}},
         {"s.json", "symbol 'main'", "field 'labels'", "'open'"}},
        {"keyframe outside the span",
         {{"s.json", symbols(R"("main": {"frames": 5, "children": [{"symbol": "box", "frames": [1, 3], "keys": [{"frame": 4}]}]})")}},
         {"symbol 'main'", "field 'keys'"}},
        {"symbol frames not a whole number", {{"s.json", symbols(R"("main": {"frames": "3"})")}}, {"symbol 'main'", "field 'frames'"}},
        {"missing art file",
         {{"s.json", symbols(R"("main": {"children": [{"art": "art/nothere.svg", "width": 10, "height": 10}]})")}},
         {"s.json", "symbol 'main'", "field 'art'", "art/nothere.svg"}},
        {"art outside the content folder",
         {{"s.json", symbols(R"("main": {"children": [{"art": "../dot.svg", "width": 10, "height": 10}]})")}},
         {"symbol 'main'", "field 'art'", "../dot.svg"}},
        {"symbol containing itself through another",
         {{"s.json", symbols(R"("main": {"children": [{"symbol": "a"}]}, "a": {"children": [{"symbol": "b"}]},
                               "b": {"children": [{"symbol": "a"}]})")}},
         {"s.json", "field 'symbol'", "'a' contains itself"}},
        {"symbol containing itself", {{"s.json", symbols(R"("main": {"children": [{"name": "me", "symbol": "main"}]})")}},
         {"s.json", "symbol 'main'", "field 'symbol'", "contains itself"}},
        {"name that is not a text", {{"s.json", symbols(R"("main": {"children": [{"name": 5, "symbol": "box"}]})")}},
         {"s.json", "symbol 'main'", "field 'name'"}},
        {"align that is not a text",
         {{"s.json", symbols(R"("main": {"children": [{"text": "hi", "width": 10, "height": 10, "align": 1}]})")}},
         {"symbol 'main'", "field 'align'"}},
        {"two kinds in one child", {{"s.json", symbols(R"("main": {"children": [{"symbol": "box", "rect": true}]})")}},
         {"symbol 'main'", "child 0", "exactly one"}},
        {"rect without a width", {{"s.json", symbols(R"("main": {"children": [{"rect": true, "height": 3}]})")}},
         {"symbol 'main'", "field 'width'", "missing"}},
        {"bad colour", {{"s.json", symbols(R"("main": {"children": [{"rect": true, "width": 3, "height": 3, "color": "red"}]})")}},
         {"symbol 'main'", "field 'color'"}},
        {"bad blend", {{"s.json", symbols(R"("main": {"children": [{"symbol": "box", "blend": "multiply"}]})")}},
         {"symbol 'main'", "field 'blend'"}},
        {"child that is not an object", {{"s.json", symbols(R"("main": {"children": [3]})")}}, {"symbol 'main'", "field 'children'"}},
        {"missing root symbol",
         {{"game.json", R"({"width": 400, "height": 300, "root": "nope", "include": ["s.json"]})"}},
         {"game.json", "field 'root'", "'nope'"}},
        {"no root field", {{"game.json", R"({"width": 400, "height": 300, "include": ["s.json"]})"}}, {"game.json", "field 'root'", "missing"}},
        {"fps out of range",
         {{"game.json", R"({"width": 400, "height": 300, "fps": 0, "root": "main", "include": ["s.json"]})"}},
         {"game.json", "field 'fps'"}},
        {"missing include",
         {{"game.json", R"({"width": 400, "height": 300, "root": "main", "include": ["s.json", "gone.json"]})"}},
         {"game.json", "field 'include'", "gone.json"}},
        {"symbol defined twice",
         {{"game.json", R"({"width": 400, "height": 300, "root": "main", "include": ["s.json", "t.json"]})"},
          {"t.json", R"({"symbols": {"main": {}}})"}},
         {"t.json", "symbol 'main' is defined twice"}},
        {"sound file missing",
         {{"game.json", R"({"width": 400, "height": 300, "root": "main", "include": ["s.json"], "sounds": "snd.json"})"},
          {"snd.json", R"({"beep": {"file": "no.wav", "length": 10}})"}},
         {"snd.json", "sound 'beep'", "field 'file'", "no.wav"}},
        {"missing sounds file",
         {{"game.json", R"({"width": 400, "height": 300, "root": "main", "include": ["s.json"], "sounds": "snd.json"})"}},
         {"game.json", "field 'sounds'", "snd.json"}},
        {"lists nested past the limit in the settings",
         {{"game.json", entryWith(R"("settings": {"deep": )" + nestedLists(200000) + "}")}},
         {"game.json", "not valid JSON", "nested more than 64 deep"}},
        {"a number beyond the range of a double", {{"s.json", symbols(R"("main": {"children": [{"empty": true, "x": 1e400}]})")}},
         {"s.json", "not valid JSON", "1e400"}},
        {"symbols nested past the limit", {{"s.json", symbolChain(30000)}}, {"s.json", "field 'symbol'", "nested more than 64 deep"}},
        {"symbols nested one past the limit", {{"s.json", symbolChain(65)}}, {"s.json", "field 'symbol'", "nested more than 64 deep"}},
        {"fps below 1", {{"game.json", entryWith(R"("fps": 0.5)")}}, {"game.json", "field 'fps'", "1 to 240"}},
        {"fps above 240", {{"game.json", entryWith(R"("fps": 241)")}}, {"game.json", "field 'fps'", "1 to 240"}},
        {"text longer than the limit",
         {{"s.json", symbols(R"("main": {"children": [{"text": ")" + std::string(4097, 'w') + R"(", "width": 9, "height": 9}]})")}},
         {"s.json", "symbol 'main'", "field 'text'", "longer than 4096 bytes"}},
        {"keyframe far beyond any int",
         {{"s.json", symbols(R"("main": {"frames": 2, "children": [{"symbol": "box", "keys": [{"frame": 1e300}]}]})")}},
         {"symbol 'main'", "field 'keys'"}},
        // 2^32 + 1 would read as frame 1 if it were cut to an int.
        {"label frame that wraps to 1", {{"s.json", symbols(R"("main": {"frames": 3, "labels": {"open": 4294967297}})")}},
         {"symbol 'main'", "field 'labels'", "'open'"}},
        {"span that wraps into the timeline",
         {{"s.json", symbols(R"("main": {"frames": 3, "children": [{"symbol": "box", "frames": [4294967297, 2]}]})")}},
         {"symbol 'main'", "field 'frames'"}},
        // The file system refuses to look such a name up at all.
        {"art path too long for a file name",
         {{"s.json", symbols(R"("main": {"children": [{"art": ")" + std::string(5000, 'a') + R"(.svg", "width": 9, "height": 9}]})")}},
         {"s.json", "symbol 'main'", "field 'art'", "not found"}},
        {"frames beyond any int", {{"s.json", symbols(R"("main": {"frames": 4294967297})")}}, {"symbol 'main'", "field 'frames'"}},
        {"sound without length",
         {{"game.json", R"({"width": 400, "height": 300, "root": "main", "include": ["s.json"], "sounds": "snd.json"})"},
          {"snd.json", R"({"beep": {"file": "dot.svg", "length": 0}})"}},
         {"snd.json", "sound 'beep'", "field 'length'"}},
    };
}

TEST(RuntimeContent, BrokenContentGivesOneMessageNamingWhere) {
    for (const BrokenCase& c : brokenCases()) {
        // The title is added to any failure below, since all the cases share the same
        // expectations.
        SCOPED_TRACE(c.what);
        // A fresh folder for each case keeps the files of one from reaching the next.
        TempDir dir;
        dir.write("game.json", kGoodEntry);
        dir.write("s.json", symbols(R"("main": {"children": [{"symbol": "box"}]})"));
        // The good set comes first and the case's files after it, so that a file of the same name
        // is overwritten. In the other order the good text would hide the fault.
        dir.write("dot.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
        for (auto& [name, text] : c.files) dir.write(name, text);
        // This text stays if the loader accepts the content. It holds none of the expected pieces,
        // so the case then fails and the report says why.
        std::string message = "(nothing thrown)";
        try {
            ContentLoader::load(dir.path / "game.json");
        } catch (const ContentError& e) {
            message = e.what();
        } catch (const std::exception& e) {
            // An exception of another kind is caught as well, so it cannot end the loop and hide
            // the cases that follow; the prefix marks it in the report.
            message = std::string("(not a ContentError) ") + e.what();
        }
        // The message must stay on one line even when the content puts a line break into a field
        // name, as the "childr" case does; there the break has to appear as a backslash and an n.
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        for (auto& m : c.mentions) EXPECT_NE(message.find(m), std::string::npos) << "'" << m << "' not in: " << message;
    }
}

TEST(RuntimeContent, NestingUpToTheLimitLoadsAndBuilds) {
    TempDir dir;
    // The sixty lists lie inside the settings object, which lies inside the entry object, so the
    // JSON is 62 deep and stays under the limit of 64.
    dir.write("game.json", entryWith(R"("settings": {"deep": )" + nestedLists(60) + "}"));
    // The chain is exactly as deep as the loader allows; the broken cases hold the one that is a
    // single symbol deeper.
    dir.write("s.json", symbolChain(ContentLoader::kMaxSymbolDepth));
    auto content = std::make_shared<const Content>(ContentLoader::load(dir.path / "game.json"));
    headless::HeadlessPlatform platform;
    ClassRegistry registry;
    // Loading alone would not show that such content can be used, so an app is also started on it
    // and its tree is built.
    App app(platform, content, registry);
    app.start();
    int depth = 0;
    // Follows the first child down from the root and counts the containers. The walk ends at box,
    // which has no children; a child that is not a container would end it too, because the cast
    // then gives null.
    for (Container* c = app.root(); c; c = c->numChildren() ? dynamic_cast<Container*>(c->childAt(0)) : nullptr) ++depth;
    EXPECT_EQ(depth, ContentLoader::kMaxSymbolDepth);
}

// Shows that the base files load without a fault of their own. Otherwise a broken case could fail
// because of the base and not because of what it changes.
TEST(RuntimeContent, TheGoodBaseOfTheBrokenCasesLoads) {
    TempDir dir;
    dir.write("game.json", kGoodEntry);
    // The same text is used as the base in the broken cases, so a change to one has to be made to
    // the other. The picture is left out here because nothing in the base places it.
    dir.write("s.json", symbols(R"("main": {"children": [{"symbol": "box"}]})"));
    EXPECT_NO_THROW(ContentLoader::load(dir.path / "game.json"));
}

TEST(RuntimeContent, RegistryCheckNamesAnUnknownClass) {
    TempDir dir;
    dir.write("game.json", kGoodEntry);
    // The three symbols stand for three situations: main has a class that gets registered, lamp
    // has an unknown class and no base, and door has an unknown class with a base named Door.
    dir.write("s.json", symbols(R"("main": {"class": "MainGame"}, "lamp": {"class": "Mystery"},
                                   "door": {"class": "door1", "base": "Door"})"));
    // Loading succeeds although the classes are unknown, because they are compared with the
    // registry only in the check below.
    Content c = ContentLoader::load(dir.path / "game.json");
    ClassRegistry reg;
    reg.add<MovieClip>("MainGame");
    // The check gives back the text of a fault and does not throw; an empty text means that each
    // class was resolved. At this point neither door nor lamp can be resolved, and the test looks
    // for door and its base in the text.
    std::string fault = reg.check(c);
    EXPECT_NE(fault.find("s.json"), std::string::npos) << fault;
    EXPECT_NE(fault.find("'door'"), std::string::npos) << fault;
    EXPECT_NE(fault.find("'Door'"), std::string::npos) << fault;
    reg.add<MovieClip>("Door");  // a class without its own factory falls back to its base
    fault = reg.check(c);
    // With Door registered the symbol door is settled, so the fault that is left is the one of
    // lamp.
    EXPECT_NE(fault.find("symbol 'lamp'"), std::string::npos) << fault;
    EXPECT_NE(fault.find("field 'class'"), std::string::npos) << fault;
    EXPECT_NE(fault.find("'Mystery'"), std::string::npos) << fault;
    reg.add<MovieClip>("Mystery");
    // Door1 itself was never registered, so an empty result also confirms that the base is enough
    // for it.
    EXPECT_EQ(reg.check(c), "");
}

}  // namespace
