#pragma once
#include <vector>

#include "DisplayObject.h"

namespace rt {

class Container : public DisplayObject {
public:
    explicit Container(App& app) : DisplayObject(app) {}

    std::string className() const override { return "Container"; }
    const char* kind() const override { return "clip"; }
    Container* asContainer() override { return this; }

    bool mouseChildren = true;  // whether the children take taps
    Shown<std::optional<Perspective>> perspective{this, std::nullopt};

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* childAt(int i) const { return children_.at(i).get(); }
    const std::vector<Ref>& children() const { return children_; }
    int childIndex(const DisplayObject* c) const;
    bool contains(const DisplayObject* c) const;

    DisplayObject* addChild(Ref c);
    DisplayObject* addChildAt(Ref c, int index);
    // Taking a child off keeps it alive until the event being handled is over.
    void removeChild(DisplayObject* c);
    void moveToTop(DisplayObject* c);
    void setChildIndex(DisplayObject* c, int index);

    // Direct child of that instance name, or nullptr.
    DisplayObject* child(const std::string& name) const;
    template <class T>
    T* childAs(const std::string& n) const { return dynamic_cast<T*>(child(n)); }
    // Shallowest match below this container (breadth-first).
    DisplayObject* find(const std::string& name, bool visibleOnly) const;

    Rect bounds(const DisplayObject* space) const override;
    Hit hitTest(Point global) override;
    void dispose() override;

protected:
    // Insert without disposing anything: used by the timeline to keep depth order.
    void insertChild(Ref c, int index);
    Ref detach(DisplayObject* c);

private:
    std::vector<Ref> children_;
};

}  // namespace rt
