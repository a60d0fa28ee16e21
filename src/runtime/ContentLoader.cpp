/*
 * Turns a content folder into a checked Content: stage settings from the entry file, symbols from
 * the included files and sounds from a list of their own. Reading goes downwards from symbol to
 * placement to keyframe, and each level passes a Where along so that a fault can say where it
 * lies. The first fault found throws ContentError, so a caller never gets a half-read Content.
 * References between symbols are checked only after the last include, since a symbol may place one
 * from a later file.
 */
#include "ContentLoader.h"

#include <limits>
#include <set>
#include <sstream>

#include "FileRead.h"
#include "JsonParse.h"

namespace rt {
namespace fs = std::filesystem;
using nlohmann::json;

// Makes a text fit on one line by writing its control characters as escapes; byte 0x1B, for
// instance, becomes a backslash followed by x1B. Bytes from 0x80 up pass unchanged, which keeps
// UTF-8 text whole.
std::string oneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // A plain char may be signed, and then the bytes of UTF-8 letters would be negative and
        // fail the 0x20 test.
        auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F) out += c;
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else {
            static const char* hex = "0123456789ABCDEF";
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 0xF];
        }
    }
    return out;
}

namespace {

// Where in the content a value lies, for error messages.
struct Where {
    std::string file;
    std::string symbol;
    std::string item;

    // Joins the parts from the outside in and leaves out empty ones, for example: ui.json: symbol
    // 'Door': child 2 ('knob'): field 'x': expected a number. It never returns, and the readers
    // below depend on that: after a failed check they use the value without a further test.
    [[noreturn]] void fail(const std::string& field, const std::string& what) const {
        std::ostringstream s;
        s << file;
        if (!symbol.empty()) s << ": symbol '" << symbol << "'";
        if (!item.empty()) s << ": " << item;
        s << ": field '" << field << "': " << what;
        throw ContentError(s.str());
    }
};

// `shown` is the name of the file in messages. The size is added to `bytes` here, so each JSON
// file read counts towards the total for load progress.
json readJson(const fs::path& p, const std::string& shown, std::uintmax_t& bytes) {
    FileRead r = FileRead::of(p, std::numeric_limits<std::uintmax_t>::max());
    if (r.status == FileRead::Status::Missing) throw ContentError(shown + ": cannot be read (no such file)");
    if (r.status != FileRead::Status::Read) throw ContentError(shown + ": cannot be read (" + r.reason + ")");
    bytes += r.text.size();
    json j;
    if (std::string fault = parseJson(r.text, j); !fault.empty())
        throw ContentError(shown + ": not valid JSON (" + fault + ")");
    return j;
}

// An unknown field is a fault, so that a misspelt name can't quietly leave a default in place.
// Callers check first that `j` is an object.
void onlyKeys(const json& j, const std::set<std::string>& allowed, const Where& w) {
    for (auto& [k, v] : j.items())
        if (!allowed.count(k)) w.fail(k, "unknown field");
}

double number(const json& j, const char* key, const Where& w) {
    // This has to come before the lookup: operator[] on a const json has undefined behaviour for a
    // key that isn't there.
    if (!j.contains(key)) w.fail(key, "missing");
    if (!j[key].is_number()) w.fail(key, "expected a number");
    return j[key].get<double>();
}

// Keeps unset and wrong apart: a missing field gives nullopt, while a value of another type, null
// included, is a fault.
std::optional<double> optNumber(const json& j, const char* key, const Where& w) {
    if (!j.contains(key)) return std::nullopt;
    if (!j[key].is_number()) w.fail(key, "expected a number");
    return j[key].get<double>();
}

std::optional<bool> optBool(const json& j, const char* key, const Where& w) {
    if (!j.contains(key)) return std::nullopt;
    if (!j[key].is_boolean()) w.fail(key, "expected true or false");
    return j[key].get<bool>();
}

std::string text(const json& j, const char* key, const Where& w) {
    if (!j.contains(key)) w.fail(key, "missing");
    if (!j[key].is_string()) w.fail(key, "expected a text");
    return j[key].get<std::string>();
}

// A whole number within lo..hi, as an int: nothing out of range is ever cast.
std::optional<int> wholeIn(const json& v, int lo, int hi) {
    double d;
    // Asked first because is_number_integer() is true for unsigned values as well. Read as signed,
    // 18446744073709551615 would turn into -1 and could pass the range test.
    if (v.is_number_unsigned()) d = static_cast<double>(v.get<std::uint64_t>());
    else if (v.is_number_integer()) d = static_cast<double>(v.get<std::int64_t>());
    else if (v.is_number_float()) d = v.get<double>();
    else return std::nullopt;
    // The range test is negated so that NaN would fail it too. Of floats, 3.0 gives 3 and 3.5 is
    // refused.
    if (!(d >= lo && d <= hi) || d != std::floor(d)) return std::nullopt;
    return static_cast<int>(d);
}

// Gives 0xAARRGGBB. The short form is opaque: "#336699" becomes 0xFF336699, while "#80336699"
// keeps its own alpha.
uint32_t colour(const json& j, const char* key, const Where& w, uint32_t def) {
    if (!j.contains(key)) return def;
    if (!j[key].is_string()) w.fail(key, "expected a colour like \"#RRGGBB\" or \"#AARRGGBB\"");
    std::string s = j[key];
    bool ok = s.size() == 7 || s.size() == 9;
    // The digits are checked before the conversion because std::stoul stops quietly at the first
    // character it can't use, and also takes a sign or a 0x prefix.
    ok = ok && s[0] == '#' && s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!ok) w.fail(key, "expected a colour like \"#RRGGBB\" or \"#AARRGGBB\"");
    uint32_t v = static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
    return s.size() == 7 ? (0xFF000000u | v) : v;
}

Props readProps(const json& j, const Where& w) {
    Props p;
    p.x = optNumber(j, "x", w);
    p.y = optNumber(j, "y", w);
    p.scaleX = optNumber(j, "scaleX", w);
    p.scaleY = optNumber(j, "scaleY", w);
    // Read after scaleX and scaleY, so "scale" wins over both when they are given together.
    if (auto s = optNumber(j, "scale", w)) p.scaleX = p.scaleY = s;
    p.rotation = optNumber(j, "rotation", w);
    p.alpha = optNumber(j, "alpha", w);
    p.visible = optBool(j, "visible", w);
    return p;
}

// A field newly read by readPlacement() or its helpers must be listed here as well, or content
// that uses it is refused as having an unknown field.
const std::set<std::string> kPlacementKeys = {
    "name", "symbol", "art", "text", "rect", "empty", "frames", "x", "y", "scaleX", "scaleY", "scale",
    "rotation", "alpha", "visible", "width", "height", "size", "color", "align", "bold", "keys", "mouse",
    "mouseChildren", "doubleTap", "blend", "clip", "pose"};
const std::set<std::string> kKeyKeys = {"frame", "x", "y", "scaleX", "scaleY", "scale", "rotation", "alpha", "visible", "tween"};

// Without "frames" the object lasts for the whole symbol. A single number is a span of one frame:
// 5 gives 5..5.
void readSpan(const json& j, Placement& p, int frames, const Where& w) {
    p.from = 1, p.to = frames;
    if (!j.contains("frames")) return;
    const json& f = j["frames"];
    // The full range of int is let through here so that the later test can name the bad span in
    // its message. Only numbers that don't fit an int get the general message.
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    std::optional<int> from, to;
    if (f.is_number_integer()) from = to = wholeIn(f, lo, hi);
    else if (f.is_array() && f.size() == 2 && f[0].is_number_integer() && f[1].is_number_integer())
        from = wholeIn(f[0], lo, hi), to = wholeIn(f[1], lo, hi);
    else w.fail("frames", "expected a frame number or [from, to]");
    if (!from || !to) w.fail("frames", "span is not within 1.." + std::to_string(frames));
    p.from = *from, p.to = *to;
    if (p.from < 1 || p.to > frames || p.from > p.to)
        w.fail("frames", "span " + std::to_string(p.from) + ".." + std::to_string(p.to) + " is not within 1.." +
                             std::to_string(frames));
}

void readKind(const json& j, Placement& p, const Where& w) {
    // Each contains() counts as 0 or 1, so the sum catches both a child with no kind and one with
    // two.
    int kinds = j.contains("symbol") + j.contains("art") + j.contains("text") + j.contains("rect") + j.contains("empty");
    if (kinds != 1) w.fail("symbol", "a child needs exactly one of symbol, art, text, rect or empty");
    if (j.contains("symbol")) {
        p.kind = PlacementKind::Clip;
        p.symbol = text(j, "symbol", w);
    } else if (j.contains("art")) {
        p.kind = PlacementKind::Art;
        p.art = text(j, "art", w);
        p.width = number(j, "width", w), p.height = number(j, "height", w);
    } else if (j.contains("text")) {
        p.kind = PlacementKind::Text;
        p.text = text(j, "text", w);
        // Counts bytes, not letters: a letter outside ASCII takes two or more in UTF-8.
        if (p.text.size() > ContentLoader::kMaxTextBytes)
            w.fail("text", "longer than " + std::to_string(ContentLoader::kMaxTextBytes) + " bytes");
        p.width = number(j, "width", w), p.height = number(j, "height", w);
        p.fontSize = optNumber(j, "size", w).value_or(24);
        p.bold = optBool(j, "bold", w).value_or(false);
        // Tested first because value() throws the JSON library's own exception on a wrong type,
        // which would lack the place in the content.
        if (j.contains("align") && !j["align"].is_string()) w.fail("align", "expected left, center or right");
        std::string a = j.value("align", std::string("left"));
        if (a == "left") p.align = Align::Left;
        else if (a == "center") p.align = Align::Center;
        else if (a == "right") p.align = Align::Right;
        else w.fail("align", "expected left, center or right");
    } else if (j.contains("rect")) {
        p.kind = PlacementKind::Rect;
        if (!j["rect"].is_boolean()) w.fail("rect", "expected true");
        p.width = number(j, "width", w), p.height = number(j, "height", w);
    } else {
        p.kind = PlacementKind::Empty;
    }
    p.color = colour(j, "color", w, 0xFF000000);
}

void readKeys(const json& j, Placement& p, const Where& w) {
    if (!j.contains("keys")) return;
    if (!j["keys"].is_array()) w.fail("keys", "expected a list of keyframes");
    // Collects the values of the keys so far, so that each key is complete by itself. With x 0 at
    // frame 1 and only y 5 at frame 10, the second key holds x 0 and y 5. Placement::propsAt() can
    // then work from two neighbouring keys alone.
    Props folded;
    int last = 0;
    for (auto& k : j["keys"]) {
        if (!k.is_object()) w.fail("keys", "a keyframe must be an object");
        onlyKeys(k, kKeyKeys, w);
        Keyframe key;
        // Called for its checks only: the field must be there before the lookup on the next line.
        number(k, "frame", w);
        std::optional<int> f = wholeIn(k["frame"], p.from, p.to);
        // `last` starts at 0, below any frame, so the first key needs only to lie within the span.
        // An equal frame is refused too, which keeps the distance between two keys above zero for
        // the division in Placement::propsAt().
        if (!f || *f <= last)
            w.fail("keys", "keyframe " + k["frame"].dump() + " must be a rising frame within the span");
        key.frame = *f;
        last = key.frame;
        folded.overlay(readProps(k, w));
        key.props = folded;
        key.tween = optBool(k, "tween", w).value_or(true);
        p.keys.push_back(key);
    }
}

// `w` is a copy, so naming the child in it doesn't affect messages about its siblings or the
// symbol.
Placement readPlacement(const json& j, int index, int frames, Where w) {
    if (!j.is_object()) w.fail("children", "child " + std::to_string(index) + " must be an object");
    Placement p;
    p.id = index;
    w.item = "child " + std::to_string(index);
    if (j.contains("name") && !j["name"].is_string()) w.fail("name", "expected a text");
    p.name = j.value("name", std::string());
    if (!p.name.empty()) w.item += " ('" + p.name + "')";
    onlyKeys(j, kPlacementKeys, w);
    readKind(j, p, w);
    // The span must be known before readKeys(), which checks every keyframe against it.
    readSpan(j, p, frames, w);
    p.base = readProps(j, w);
    readKeys(j, p, w);
    p.mouseEnabled = optBool(j, "mouse", w);
    p.mouseChildren = optBool(j, "mouseChildren", w);
    p.doubleTap = optBool(j, "doubleTap", w).value_or(false);
    if (j.contains("blend")) {
        if (!j["blend"].is_string() || !blendFromName(j["blend"], p.blend))
            w.fail("blend", "expected normal, add, subtract or screen");
    }
    if (j.contains("clip")) {
        const json& c = j["clip"];
        // The values are converted to numbers without further checks below, so all four are tested
        // here.
        if (!c.is_array() || c.size() != 4 || !std::all_of(c.begin(), c.end(), [](const json& v) { return v.is_number(); }))
            w.fail("clip", "expected [x, y, width, height]");
        p.clip = Rect{c[0], c[1], c[2], c[3]};
    }
    if (j.contains("pose")) {
        const json& q = j["pose"];
        if (!q.is_object()) w.fail("pose", "expected {rotationX, rotationY, z}");
        onlyKeys(q, {"rotationX", "rotationY", "z"}, w);
        p.pose = Pose3D{optNumber(q, "rotationX", w).value_or(0), optNumber(q, "rotationY", w).value_or(0),
                        optNumber(q, "z", w).value_or(0)};
    }
    return p;
}

// Frames are read before labels, stops and children, because all three are checked against the
// number of frames.
Symbol readSymbol(const std::string& name, const json& j, const std::string& file) {
    Where w{file, name, ""};
    if (!j.is_object()) w.fail("symbol", "expected an object");
    onlyKeys(j, {"class", "base", "frames", "labels", "stops", "children"}, w);
    Symbol s;
    s.name = name;
    s.file = file;
    if (j.contains("class")) s.cls = text(j, "class", w);
    if (j.contains("base")) s.base = text(j, "base", w);
    if (j.contains("frames")) {
        std::optional<int> n =
            j["frames"].is_number_integer() ? wholeIn(j["frames"], 1, std::numeric_limits<int>::max()) : std::nullopt;
        if (!n) w.fail("frames", "expected a whole number from 1");
        s.frames = *n;
    }
    // Takes only numbers written as integers, so 3.0 is refused here although a keyframe accepts
    // it. `s` is held by reference, and s.frames has its final value by now.
    auto frameIn = [&s](const json& f) { return f.is_number_integer() ? wholeIn(f, 1, s.frames) : std::nullopt; };
    if (j.contains("labels")) {
        if (!j["labels"].is_object()) w.fail("labels", "expected {\"label\": frame}");
        for (auto& [label, f] : j["labels"].items()) {
            std::optional<int> n = frameIn(f);
            if (!n) w.fail("labels", "label '" + label + "' must name a frame within 1.." + std::to_string(s.frames));
            s.labels[label] = *n;
        }
    }
    if (j.contains("stops")) {
        if (!j["stops"].is_array()) w.fail("stops", "expected a list of frames");
        for (auto& f : j["stops"]) {
            std::optional<int> n = frameIn(f);
            if (!n) w.fail("stops", "a stop must name a frame within 1.." + std::to_string(s.frames));
            s.stops.push_back(*n);
        }
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) w.fail("children", "expected a list");
        int i = 0;
        // The position in the list becomes the placement's id, so reordering children in the file
        // changes their ids.
        for (auto& c : j["children"]) s.children.push_back(readPlacement(c, i++, s.frames, w));
    }
    return s;
}

void checkFile(const Content& c, const std::string& rel, const Where& w, const char* field) {
    fs::path p = c.dir / rel;
    // An absolute path has to be refused because joining it to the folder with `/` would drop the
    // folder. The ".." test looks at the bare text, so a name such as "a..b.png" is refused as
    // well.
    if (rel.empty() || fs::path(rel).is_absolute() || rel.find("..") != std::string::npos)
        w.fail(field, "'" + rel + "' must be a path below the content folder");
    std::error_code ec;
    // With an error code the call doesn't throw; a file that can't be examined is reported as not
    // found.
    if (!fs::is_regular_file(p, ec)) w.fail(field, "file '" + rel + "' not found");
}

std::uintmax_t fileSize(const fs::path& p) {
    std::error_code ec;
    std::uintmax_t n = fs::file_size(p, ec);
    // On failure file_size() returns the largest possible number, which would spoil the sum, so
    // such a file counts as 0.
    return ec ? 0 : n;
}

// No symbol contains itself, and none holds a tree of symbols deeper than
// the limit. The walk goes no deeper than the limit either.
class NestingCheck {
public:
    explicit NestingCheck(const Content& c) : c_(c) {}
    void run() {
        for (auto& [name, s] : c_.symbols)
            if (!height_.count(name)) visit(s, 1);
    }

private:
    // Returns the height of the symbol's tree. If A places B and B places C, then C gets 1, B gets
    // 2 and A gets 3. `depth` counts the other way, from the symbol the walk began with.
    int visit(const Symbol& s, int depth) {
        open_.insert(s.name);
        int h = 1;
        for (auto& p : s.children) {
            if (p.kind != PlacementKind::Clip) continue;
            Where w{s.file, s.name, "child " + std::to_string(p.id)};
            // A symbol still open is an ancestor in the current chain, so placing it closes a
            // loop. This must come before the recursion, which would otherwise never end.
            if (open_.count(p.symbol)) w.fail("symbol", "'" + p.symbol + "' contains itself");
            auto known = height_.find(p.symbol);
            // Stops before the recursion goes past the limit; the heights alone would show it only
            // on the way back up.
            if (known == height_.end() && depth >= ContentLoader::kMaxSymbolDepth) tooDeep(w);
            int below = known != height_.end() ? known->second : visit(*c_.symbol(p.symbol), depth + 1);
            h = std::max(h, below + 1);
            // Still needed after the test above: a child with a known height isn't walked again,
            // yet its tree can push this one over the limit.
            if (h > ContentLoader::kMaxSymbolDepth) tooDeep(w);
        }
        // Only the current chain stays open, so two siblings may place the same symbol without
        // being taken for a loop.
        open_.erase(s.name);
        return height_[s.name] = h;
    }
    [[noreturn]] static void tooDeep(const Where& w) {
        w.fail("symbol", "symbols nested more than " + std::to_string(ContentLoader::kMaxSymbolDepth) + " deep");
    }

    const Content& c_;
    std::map<std::string, int> height_;  // symbols in the deepest chain of its tree, itself included
    std::set<std::string> open_;         // on the chain being walked
};

// Every referenced symbol exists, art files exist, and the nesting is sound.
void checkReferences(Content& c) {
    for (auto& [name, s] : c.symbols) {
        for (auto& p : s.children) {
            Where w{s.file, name, "child " + std::to_string(p.id) + (p.name.empty() ? "" : " ('" + p.name + "')")};
            if (p.kind == PlacementKind::Clip && !c.symbol(p.symbol)) w.fail("symbol", "no symbol '" + p.symbol + "'");
            if (p.kind == PlacementKind::Art) {
                checkFile(c, p.art, w, "art");
                c.totalBytes += fileSize(c.dir / p.art);
            }
        }
    }
    // Has to follow the loop: the walk dereferences each placed symbol without a test, relying on
    // every name having been found.
    NestingCheck(c).run();
}

void readSounds(Content& c, const std::string& rel) {
    Where w{rel, "", ""};
    json j = readJson(c.dir / rel, rel, c.totalBytes);
    if (!j.is_object()) w.fail("sounds", "expected {\"class\": {file, length, music}}");
    for (auto& [cls, v] : j.items()) {
        // Messages about one sound carry its key, while `w` speaks for the list as a whole.
        Where ws{rel, "", "sound '" + cls + "'"};
        if (!v.is_object()) ws.fail(cls, "expected an object");
        onlyKeys(v, {"file", "length", "music"}, ws);
        SoundInfo s;
        s.file = text(v, "file", ws);
        s.lengthMs = number(v, "length", ws);
        if (s.lengthMs <= 0) ws.fail("length", "must be above 0 ms");
        s.music = optBool(v, "music", ws).value_or(false);
        checkFile(c, s.file, ws, "file");
        c.totalBytes += fileSize(c.dir / s.file);
        c.sounds[cls] = s;
    }
}

}  // namespace

// Paths in the entry file, the includes and the sound list are all taken from the entry file's
// folder, even when an include lies in a subfolder.
Content ContentLoader::load(const fs::path& entryFile) {
    Content c;
    c.dir = entryFile.parent_path();
    c.entryFile = entryFile.filename().string();
    Where w{c.entryFile, "", ""};
    json j = readJson(entryFile, entryFile.string(), c.totalBytes);
    if (!j.is_object()) w.fail("stage", "expected an object");
    onlyKeys(j, {"width", "height", "fps", "color", "root", "include", "sounds", "settings"}, w);
    c.width = number(j, "width", w);
    c.height = number(j, "height", w);
    c.fps = optNumber(j, "fps", w).value_or(30);
    // Both sizes are reported under the field "width", whichever of them is at fault.
    if (c.width <= 0 || c.height <= 0) w.fail("width", "the design size must be above 0");
    if (!(c.fps >= 1 && c.fps <= 240)) w.fail("fps", "expected 1 to 240 frames a second");
    c.stageColor = colour(j, "color", w, 0xFF000000);
    c.root = text(j, "root", w);
    if (j.contains("settings")) {
        if (!j["settings"].is_object()) w.fail("settings", "expected an object");
        c.settings = j["settings"];
    }
    if (j.contains("include")) {
        if (!j["include"].is_array()) w.fail("include", "expected a list of files");
        for (auto& f : j["include"]) {
            if (!f.is_string()) w.fail("include", "expected a list of files");
            std::string rel = f;
            checkFile(c, rel, w, "include");
            json inc = readJson(c.dir / rel, rel, c.totalBytes);
            Where wi{rel, "", ""};
            if (!inc.is_object() || !inc.contains("symbols") || !inc["symbols"].is_object())
                wi.fail("symbols", "expected {\"symbols\": {...}}");
            // An include can hold symbols only, so includes don't nest and the list in the entry
            // file is complete.
            onlyKeys(inc, {"symbols"}, wi);
            for (auto& [name, s] : inc["symbols"].items()) {
                // Names are shared by all includes. Without this test a later file would replace
                // an earlier symbol unnoticed.
                if (c.symbols.count(name)) wi.fail("symbols", "symbol '" + name + "' is defined twice");
                c.symbols[name] = readSymbol(name, s, rel);
            }
        }
    }
    if (j.contains("sounds")) {
        std::string rel = text(j, "sounds", w);
        checkFile(c, rel, w, "sounds");
        readSounds(c, rel);
    }
    // Possible only now that every include has been read. The root must exist, but no particular
    // file has to define it.
    if (!c.symbol(c.root)) w.fail("root", "no symbol '" + c.root + "'");
    checkReferences(c);
    return c;
}

}  // namespace rt
