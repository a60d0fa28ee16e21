#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Container.h"
#include "Content.h"

namespace rt {

class MovieClip;

// Sets a new object's name, properties and switches from its placement.
void applyPlacement(DisplayObject& d, const Placement& p, int parentFrame);

// What a clip is built from: its symbol, the placement that put it there
// (name, properties, switches) and its future parent.
struct ClipInit {
    App& app;
    const Symbol* symbol = nullptr;
    Container* parent = nullptr;
    const Placement* placement = nullptr;
    int parentFrame = 1;
};

// A clip with a timeline. Construction order, which game classes rely on:
//  1. the base sets the instance name and properties from the placement and
//     links the parent, so the constructor can walk up the display tree;
//  2. the base builds the children placed on frame 1 (each fully: their own
//     constructors and frame-1 scripts run first, depth first);
//  3. the derived class's constructor body runs with those children present;
//  4. the clip is inserted into its parent;
//  5. the scripts of the frame it then shows run, unless the constructor
//     already went to a frame (which ran that frame's scripts then);
//  6. once all children new on a frame are built, the parent's own script for
//     that frame runs.
class MovieClip : public Container {
public:
    explicit MovieClip(const ClipInit& init);
    explicit MovieClip(App& app);  // an empty clip made by code

    std::string className() const override;
    MovieClip* asClip() override { return this; }
    const Symbol* symbol() const { return symbol_; }

    int currentFrame() const { return frame_; }
    int totalFrames() const { return symbol_ ? symbol_->frames : 1; }
    std::string currentLabel() const { return symbol_ ? symbol_->labelAt(frame_) : std::string(); }
    int frameOf(const std::string& label) const { return symbol_ ? symbol_->frameOf(label) : 0; }
    bool playing() const { return playing_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void nextFrame() { gotoAndStop(frame_ < totalFrames() ? frame_ + 1 : frame_); }
    void prevFrame() { gotoAndStop(frame_ > 1 ? frame_ - 1 : 1); }

    // One script per frame and owner: adding again replaces, so hooking twice
    // never doubles. The script is silent once its owner is gone.
    void addFrameScript(int frame, const Owner& owner, std::function<void()> fn);
    void addFrameScript(int frame, std::function<void()> fn) { addFrameScript(frame, *this, std::move(fn)); }
    void removeFrameScript(int frame, const Owner& owner);

    // Runtime hooks.
    void advanceTick();
    void runPendingScripts();

private:
    void goTo(int frame, bool play);
    int resolve(const std::string& label) const;
    void showFrame(int frame);
    bool stopsAt(int frame) const;  // an authored stop on that frame
    void syncChildren();
    void runScripts(int frame);
    void insertPlaced(const Placement& p, Ref obj);
    DisplayObject* placedChild(int id) const;

    struct Script {
        const Owner* owner;
        Lifetime life;
        std::function<void()> fn;
    };
    const Symbol* symbol_ = nullptr;
    int frame_ = 1;
    bool playing_ = true;
    bool scriptsPending_ = true;
    std::map<int, std::vector<Script>> scripts_;
    std::map<int, std::weak_ptr<DisplayObject>> placed_;  // placement id -> its object
};

}  // namespace rt
