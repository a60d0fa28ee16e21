#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <string>

#include "../Session.h"
#include "../TempFolder.h"

namespace storm {

// A seeded random storm of player input over whatever the screen shows:
// taps on visible tappable objects and at random points, double taps,
// swipes, waits, the back, exit and menu keys, resizes, the app sent to the
// background and back, relaunches. The invariants are checked after every
// event; the first fault stops the storm with the seed and the event's
// number, and the same seed and number replay it exactly.
class Storm {
public:
    struct Options {
        std::shared_ptr<const rt::Content> content;
        uint64_t seed = 1;
        long events = 10000;
        bool verbose = false;  // print every event
    };

    Storm(Options options, std::ostream& out);
    ~Storm();

    // True when every invariant held after every event.
    bool run();

private:
    using Event = std::string (Storm::*)();
    struct Kind {
        const char* name;
        int weight;
        Event run;
    };
    static const std::vector<Kind>& kinds();

    void launch();
    std::string presetProgress();
    std::string check(bool settled);
    void record(long n, const std::string& what);
    void fail(long n, const std::string& fault);
    void summary() const;
    int below(int n);
    rt::App& app() { return session_->app(); }

    std::string tapTarget(int times);
    std::string tapTarget();
    std::string doubleTapTarget();
    std::string tapAnywhere();
    std::string swipe();
    std::string shortWait();
    std::string longWait();
    std::string settle();
    std::string keyBack();
    std::string keyExit();
    std::string keyMenu();
    std::string resize();
    std::string background();
    std::string foreground();
    std::string results();
    std::string relaunch();
    std::string waitFor(double ms);
    std::string tapAt(const std::string& what, rt::Point p, int times);

    Options opt_;
    std::ostream& out_;
    std::mt19937_64 rng_;
    playtest::TempFolder folder_;
    std::unique_ptr<playtest::Session> session_;
    int width_ = 1136, height_ = 640;
    std::deque<std::string> recent_;        // the last events, shown with a fault
    std::map<std::string, long> counts_;    // events by kind
    std::map<int, long> frames_;            // root frames the events ended on
    std::set<std::pair<int, std::string>> labels_;  // (root frame, scene label) seen
    std::map<std::string, int> items_;              // item: 1 found, 2 used, 3 both, at some time
    bool settled_ = false;                  // the last event waited long enough to check the switches
};

}  // namespace storm
