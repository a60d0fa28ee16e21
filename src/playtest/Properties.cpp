/*
 * Reads one named property from a display object through a table of small reader functions.
 * Readers take a plain DisplayObject and cast down where the property belongs to a clip or a text
 * field, while state is passed on to the game's probe.
 */
#include "Properties.h"

#include <functional>
#include <map>

#include "Failure.h"
#include "runtime/TextField.h"

namespace playtest {

namespace {

using Reader = std::function<Value(rt::DisplayObject&)>;

// Null for an object that is no MovieClip, which frameOf() and labelOf() turn into none.
const rt::MovieClip* clip(rt::DisplayObject& o) { return dynamic_cast<const rt::MovieClip*>(&o); }

Value frameOf(rt::DisplayObject& o) { return clip(o) ? Value(clip(o)->currentFrame()) : Value::none(); }
Value labelOf(rt::DisplayObject& o) { return clip(o) ? Value(clip(o)->currentLabel()) : Value::none(); }
Value textOf(rt::DisplayObject& o) {
    auto* t = dynamic_cast<const rt::TextField*>(&o);
    return t ? Value(t->text) : Value::none();
}

}  // namespace

// A property that the object merely lacks reads as none, while a name absent from the table
// throws. Rotation is normalised, so 270 reads as -90, and visible asks shownOnStage() instead of
// the object's own flag.
Value Properties::read(rt::DisplayObject& obj, const std::string& prop) const {
    const std::map<std::string, Reader> readers = {
        {"frame", frameOf},
        {"label", labelOf},
        {"alpha", [](rt::DisplayObject& o) { return Value(o.alpha); }},
        {"x", [](rt::DisplayObject& o) { return Value(o.x); }},
        {"y", [](rt::DisplayObject& o) { return Value(o.y); }},
        {"rotation", [](rt::DisplayObject& o) { return Value(normaliseDegrees(o.rotation)); }},
        {"scale", [](rt::DisplayObject& o) { return Value(o.scaleX); }},
        {"visible", [](rt::DisplayObject& o) { return Value(o.shownOnStage()); }},
        {"text", textOf},
        {"state", [this](rt::DisplayObject& o) { return probe_.prop(o, "state").value_or(Value::none()); }},
        {"blend", [](rt::DisplayObject& o) { return Value(rt::blendName(o.blend)); }},
    };
    auto it = readers.find(prop);
    if (it == readers.end())
        throw Failure("unknown property '" + prop + "' (frame, label, alpha, x, y, rotation, scale, visible, text, state, blend)");
    return it->second(obj);
}

}  // namespace playtest
