#pragma once
#include <memory>
#include <optional>
#include <string>

#include "EventDispatcher.h"
#include "Geometry.h"
#include "Shown.h"

namespace rt {

class App;
class Container;
class MovieClip;
class Stage;

enum class BlendMode { Normal, Add, Subtract, Screen };

const char* blendName(BlendMode b);
bool blendFromName(const std::string& s, BlendMode& out);

// A fixed 3D pose: the object's plane turned about x and y and pushed along z,
// seen through the perspective of its nearest ancestor that sets one.
struct Pose3D {
    double rotationX = 0;
    double rotationY = 0;
    double z = 0;
    bool operator==(const Pose3D&) const = default;
};

struct Perspective {
    double fieldOfView = 55;  // degrees
    Point center;             // in the perspective holder's coordinates
    bool operator==(const Perspective&) const = default;
};

// Tells the app that the container's list of children changed.
void markChildrenShown(const Container& c);

// What a hit test on one object found.
struct Hit {
    enum Kind { None, Content, Object } kind = None;
    DisplayObject* object = nullptr;  // for Object: the innermost object that takes taps
};

class DisplayObject : public EventDispatcher, public Owner, public std::enable_shared_from_this<DisplayObject> {
public:
    explicit DisplayObject(App& app) : app_(&app) {}
    ~DisplayObject() override = default;

    App& app() const { return *app_; }
    Container* parent() const { return parent_; }
    Stage* stage() const;
    // Name of the class this object stands for: the content class, else the runtime kind.
    virtual std::string className() const = 0;
    // Dump the kind: "clip", "text", "picture", "rect", "stage".
    virtual const char* kind() const = 0;
    // Casts for the walks of every tick and every frame, cheaper than dynamic_cast.
    virtual Container* asContainer() { return nullptr; }
    virtual MovieClip* asClip() { return nullptr; }

    std::string name;
    Shown<double> x{this, 0}, y{this, 0};
    Shown<double> scaleX{this, 1}, scaleY{this, 1};
    Shown<double> rotation{this, 0};  // degrees
    Shown<double> alpha{this, 1};
    Shown<bool> visible{this, true};
    Shown<BlendMode> blend{this, BlendMode::Normal};
    bool mouseEnabled = true;      // takes taps itself
    bool doubleTapEnabled = false;
    Shown<std::optional<Rect>> clipRect{this, std::nullopt};  // local coordinates; clips drawing and taps
    // A window onto the object's own coordinates: the point (x, y) of the
    // rectangle is shown at the object's origin, and what lies outside is cut.
    Shown<std::optional<Rect>> scrollRect{this, std::nullopt};
    // What cuts drawing and taps, in local coordinates: both rectangles met.
    std::optional<Rect> clipInLocal() const;
    Shown<std::optional<Pose3D>> pose{this, std::nullopt};

    // Visible on screen: it and every ancestor visible.
    bool shownOnStage() const;

    Matrix localMatrix() const;  // placement, then the scroll window's offset
    Matrix globalMatrix() const;  // up to the stage
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    Point localTo(Point p, const DisplayObject* space) const;

    // Rectangle of the object's own drawing (no children), in local coordinates.
    virtual Rect contentBounds() const { return {}; }
    // Bounds of the whole object, in the coordinates of `space` (nullptr: the stage).
    virtual Rect bounds(const DisplayObject* space) const;
    double width() const { return bounds(parentSpace()).width; }
    double height() const { return bounds(parentSpace()).height; }
    // Scales the object so that its bounds in its parent have this size.
    void setSize(double w, double h);

    virtual Hit hitTest(Point global);

    // The object leaves for good: everything it started stops for ever.
    virtual void dispose() { endLife(); }
    bool disposed() const { return ended(); }

    std::shared_ptr<DisplayObject> self() { return shared_from_this(); }

protected:
    friend class Container;
    // Lets a clip reach its ancestors from its constructor, before it is inserted.
    void setParentEarly(Container* p) { parent_ = p; }
    const DisplayObject* parentSpace() const;
    const Container* perspectiveHolder() const;
    bool hitsContent(Point global) const;
    Matrix placedMatrix() const;

private:
    friend class App;
    App* app_;
    Container* parent_ = nullptr;
    // What waits in the app's list of changes: its own look, its children.
    mutable bool ownChangeNoted_ = false, childChangeNoted_ = false;
};

using Ref = std::shared_ptr<DisplayObject>;

}  // namespace rt
