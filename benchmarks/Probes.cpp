#include "Probes.h"

#include <iostream>

#include "Window.h"

namespace bench {

namespace {

int visitEveryLevel() {
    Window w(1136, 640);
    if (!w.opened()) {
        std::cerr << w.error() << "\n";
        return 1;
    }
    Game& g = w.game();
    w.loop(15);
    for (const LevelInfo& l : builtLevels(g.app().content())) {
        g.root().goToFrame(l.rootFrame);
        w.loop(45);  // its entry
        for (const std::string& view : l.views) {
            if (game::Scene* s = g.scene()) s->gotoAndStop(view);
            w.loop(2);
        }
    }
    return 0;
}

}  // namespace

int runProbe(const std::string& name) {
    if (name == "levels") return visitEveryLevel();
    std::cerr << "no probe '" << name << "'\n";
    return 2;
}

}  // namespace bench
