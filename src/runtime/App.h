#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ClassRegistry.h"
#include "Content.h"
#include "EventDispatcher.h"
#include "LocalStore.h"
#include "MovieClip.h"
#include "Platform.h"
#include "Random.h"
#include "Scheduler.h"
#include "Sound.h"
#include "Stage.h"
#include "Tweens.h"

namespace rt {

// One running app: the display tree, the clock and everything that lasts for
// the app's life. Nothing of it is static, so a test can start a fresh app in
// the same process. A backend drives it: it advances the clock and feeds in
// input and lifecycle events; the app does the rest the same way everywhere.
class App : public Owner {
public:
    App(Platform& platform, std::shared_ptr<const Content> content, const ClassRegistry& registry, uint64_t seed = 1);
    ~App() override;

    // Builds the stage and the root clip, runs its first frame and reports
    // the content's load progress and completion to `loader()`.
    void start();

    Stage& stage() { return *stage_; }
    MovieClip* root() const { return root_.get(); }
    const Content& content() const { return *content_; }
    Platform& platform() { return platform_; }
    Scheduler& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }
    SoundSystem& sound() { return sound_; }
    Random& random() { return random_; }
    LocalStore& store(const std::string& name);
    EventDispatcher& loader() { return loader_; }

    // The tick clock: ms of app time, which timers, ticks and tweens run on.
    // After a stall it skips ahead rather than catching up tick by tick.
    double now() const { return now_; }
    // The ms since the app started by the wall, stalls and time in the
    // background included: the clock that scores. Headless, the tick clock.
    double clockMs();
    double fps() const { return content_->fps; }
    double tickMs() const { return 1000.0 / content_->fps; }
    long ticks() const { return ticks_; }
    // When the next frame tick or timer is due: the time to wake the app.
    double nextDue() const;
    double designWidth() const { return content_->width; }
    double designHeight() const { return content_->height; }
    DeviceFacts facts() { return platform_.facts(); }
    bool openUrl(const std::string& url);

    // Frame tick hooks: each dies with its owner; the same (owner, tag) twice adds nothing.
    void onTick(const Owner& owner, const std::string& tag, std::function<void()> fn);
    void offTick(const Owner& owner, const std::string& tag);

    // What shows changed since the last present: a property, a child added,
    // removed or moved, a bitmap drawn into. A backend draws only then, and
    // marks the whole screen changed itself when its window was exposed.
    // A change below a hidden or a detached object shows nothing.
    bool screenChanged();
    void markScreenChanged() { screenChanged_ = true; }
    void screenPresented();
    // A display property of the object, or its list of children, changed.
    void noteShownChange(const DisplayObject& o, bool children);

    // Driving the app.
    void advanceTo(double ms);
    void tapAt(Point stagePoint);
    void tap(DisplayObject* target);  // a synthetic tap: rises like a real one
    void swipe(int offsetX);
    void key(Key k);
    void resize(int w, int h);
    void activate();
    void deactivate();
    void requestExit();  // listeners of Exiting may refuse
    bool quit() const { return quit_; }

    // Object life.
    Ref instantiate(const Placement& p, MovieClip* parent, int parentFrame);
    std::shared_ptr<MovieClip> createSymbol(const std::string& symbol);
    // Keeps a removed object alive until the event being handled is over.
    void retire(Ref obj);

    void trace(const std::string& line);
    const std::vector<std::string>& traceLog() const { return traceLog_; }
    static constexpr double kDoubleTapMs = 400;

private:
    // Every entry point runs inside one: objects removed during it are
    // released only when the outermost one ends.
    class Dispatch {
    public:
        explicit Dispatch(App& a) : app_(a) { ++app_.depth_; }
        ~Dispatch();

    private:
        App& app_;
    };

    void doTick();
    void bubble(DisplayObject* target, Event& e);
    void notifyStage(Event& e);
    void collectPlaying(Container& c, std::vector<std::weak_ptr<DisplayObject>>& out);
    bool showsOnStage(const DisplayObject& o, bool withItself) const;

    Platform& platform_;
    std::shared_ptr<const Content> content_;
    const ClassRegistry& registry_;
    Random random_;
    Scheduler timers_;
    Tweens tweens_;
    SoundSystem sound_;
    EventDispatcher ticker_;
    EventDispatcher loader_;
    std::map<std::string, std::unique_ptr<LocalStore>> stores_;
    // Declared before the tree, so that they outlive it: a destructor in the
    // tree may still set a property of another object.
    bool screenChanged_ = true;
    std::vector<std::weak_ptr<const DisplayObject>> changed_;  // noted since the last present
    std::shared_ptr<Stage> stage_;
    std::shared_ptr<MovieClip> root_;
    std::vector<Ref> graveyard_;
    std::vector<std::weak_ptr<DisplayObject>> playing_;  // kept between ticks: a tick allocates nothing
    std::vector<std::string> traceLog_;
    int depth_ = 0;
    double now_ = 0;
    std::optional<double> wallAtStart_;
    long ticks_ = 0;
    bool quit_ = false;
    std::weak_ptr<DisplayObject> lastTap_;
    double lastTapAt_ = -1e9;
};

}  // namespace rt
