/*
 * Works out where a display object lies and what a point hits. localMatrix turns the object's
 * fields into one matrix, globalMatrix multiplies these up the parent chain, and point conversion,
 * bounds and hit testing rest on that product. Nothing is cached, so a changed field counts at the
 * next call, at the cost of a walk over the ancestors. A chain that cannot be inverted gives NaN
 * points, which hitsContent tests for.
 */
#include "DisplayObject.h"

#include <cmath>

#include "App.h"
#include "Container.h"
#include "Stage.h"

namespace rt {

const char* blendName(BlendMode b) {
    switch (b) {
        case BlendMode::Add: return "add";
        case BlendMode::Subtract: return "subtract";
        case BlendMode::Screen: return "screen";
        default: return "normal";
    }
}

bool blendFromName(const std::string& s, BlendMode& out) {
    if (s == "normal") out = BlendMode::Normal;
    else if (s == "add") out = BlendMode::Add;
    else if (s == "subtract") out = BlendMode::Subtract;
    else if (s == "screen") out = BlendMode::Screen;
    else return false;
    return true;
}

void markShown(const DisplayObject& owner) { owner.app().noteShownChange(owner, false); }
void markChildrenShown(const Container& c) { c.app().noteShownChange(c, true); }

// Null while the topmost ancestor is not a Stage, as in a detached branch.
Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return const_cast<Stage*>(dynamic_cast<const Stage*>(o));
}

bool DisplayObject::shownOnStage() const {
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->visible) return false;
    return true;
}

// Starts at the parent, so a container's own perspective does not shape its own pose.
const Container* DisplayObject::perspectiveHolder() const {
    for (const Container* c = parent_; c; c = c->parent())
        if (c->perspective) return c;
    return nullptr;
}

// Clip x 0 to 100 and scroll window x 60 to 160 leave x 60, width 40. Rectangles that do not meet
// give a zero side, which contains no point, unlike nullopt, which cuts nothing.
std::optional<Rect> DisplayObject::clipInLocal() const {
    if (!scrollRect) return clipRect;
    if (!clipRect) return scrollRect;
    const Rect& a = *clipRect;
    const Rect& b = *scrollRect;
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.x + a.width, b.x + b.width), d = std::min(a.y + a.height, b.y + b.height);
    return Rect{l, t, std::max(0.0, r - l), std::max(0.0, d - t)};
}

Matrix DisplayObject::localMatrix() const {
    // With a window at (30, 0), local (30, 0) moves to (0, 0) before placement, so it lands on the
    // object's position.
    if (scrollRect) return placedMatrix() * Matrix::translate(-scrollRect->x, -scrollRect->y);
    return placedMatrix();
}

Matrix DisplayObject::placedMatrix() const {
    if (!pose) return Matrix::translate(x, y) * Matrix::rotateDegrees(rotation) * Matrix::scale(scaleX, scaleY);
    // Scale, turn in the plane, then about x and about y; each of X, Y, Z is
    // then linear in the plane's (u, v), and the projection a homography.
    auto rad = [](double d) { return d * M_PI / 180.0; };
    double cz = std::cos(rad(rotation)), sz = std::sin(rad(rotation));
    double cx = std::cos(rad(pose->rotationX)), sx = std::sin(rad(pose->rotationX));
    double cy = std::cos(rad(pose->rotationY)), sy = std::sin(rad(pose->rotationY));
    auto turn = [&](double u, double v, double& X, double& Y, double& Z) {
        double px = (u * scaleX) * cz - (v * scaleY) * sz, py = (u * scaleX) * sz + (v * scaleY) * cz, pz = 0;
        double qy = py * cx - pz * sx, qz = py * sx + pz * cx;  // about x
        X = px * cy + qz * sy;                                   // about y
        Y = qy;
        Z = -px * sy + qz * cy;
    };
    double a1, a2, a3, b1, b2, b3;
    // turn is linear, so two images are enough: (u, v) goes to u * a + v * b.
    turn(1, 0, a1, a2, a3);
    turn(0, 1, b1, b2, b3);
    Perspective p;
    p.center = {app().designWidth() / 2.0, app().designHeight() / 2.0};
    const Container* holder = perspectiveHolder();
    if (holder) p = *holder->perspective;
    // The centre is given in the holder's coordinates; the projection works in the parent's.
    if (holder && holder != parent_) p.center = parentSpace()->globalToLocal(holder->localToGlobal(p.center));
    double f = (app().designWidth() / 2.0) / std::tan(rad(p.fieldOfView) / 2.0);
    double ccx = p.center.x, ccy = p.center.y, z = pose->z;
    // A point at depth Z shows at centre + (X - centre) * f / (f + Z); the rows are that formula
    // divided by f. With design width 800 and a 90 degree field, f is 400; z = 400 then makes the
    // divisor 2, so an unturned object shows at half size, its origin halfway to the centre.
    return Matrix({(f * a1 + ccx * a3) / f, (f * b1 + ccx * b3) / f, (f * x + ccx * z) / f,
                   (f * a2 + ccy * a3) / f, (f * b2 + ccy * b3) / f, (f * y + ccy * z) / f,
                   a3 / f, b3 / f, (f + z) / f});
}

Matrix DisplayObject::globalMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* o = parent_; o; o = o->parent_) m = o->localMatrix() * m;
    return m;
}

Point DisplayObject::localToGlobal(Point p) const { return globalMatrix().apply(p); }

Point DisplayObject::globalToLocal(Point p) const {
    Matrix inv;
    if (!globalMatrix().inverse(inv)) return {NAN, NAN};
    return inv.apply(p);
}

Point DisplayObject::localTo(Point p, const DisplayObject* space) const {
    Point g = localToGlobal(p);
    return space ? space->globalToLocal(g) : g;
}

const DisplayObject* DisplayObject::parentSpace() const { return parent_; }

Rect DisplayObject::bounds(const DisplayObject* space) const {
    Rect c = contentBounds();
    if (c.empty()) return {};
    Point pts[4] = {{c.x, c.y}, {c.x + c.width, c.y}, {c.x, c.y + c.height}, {c.x + c.width, c.y + c.height}};
    double l = INFINITY, t = INFINITY, r = -INFINITY, b = -INFINITY;
    for (auto& p : pts) {
        Point q = localTo(p, space);
        // A NaN corner fails these comparisons and changes nothing; four of them leave a width of
        // minus infinity, which counts as empty.
        l = std::min(l, q.x), t = std::min(t, q.y), r = std::max(r, q.x), b = std::max(b, q.y);
    }
    return {l, t, r - l, b - t};
}

// Both factors use the bounds from before either scale changes: an unrotated object 50 wide
// doubles scaleX for w = 100. A side without extent keeps its scale, which avoids dividing by
// zero.
void DisplayObject::setSize(double w, double h) {
    Rect b = bounds(parentSpace());
    if (b.width > 0) scaleX *= w / b.width;
    if (b.height > 0) scaleY *= h / b.height;
}

bool DisplayObject::hitsContent(Point global) const {
    Point l = globalToLocal(global);
    if (std::isnan(l.x)) return false;
    if (auto c = clipInLocal(); c && !c->contains(l)) return false;
    return contentBounds().contains(l);
}

Hit DisplayObject::hitTest(Point global) {
    if (!visible || !hitsContent(global)) return {};
    // Text is part of its clip's drawing unless it takes taps itself; a
    // picture or a rectangle switched off lets the tap through.
    if (kind() == std::string("text")) return mouseEnabled ? Hit{Hit::Object, this} : Hit{Hit::Content, nullptr};
    return mouseEnabled ? Hit{Hit::Content, nullptr} : Hit{};
}

}  // namespace rt
