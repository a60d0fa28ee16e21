#include "ItemMc.h"

#include "ItemsBar.h"
#include "MainGame.h"
#include "Viewmc.h"

namespace game {

ItemMc::ItemMc(const rt::ClipInit& init) : rt::MovieClip(init) {
    mouseChildren = false;
    stop();
    restScaleX = scaleX;
    restScaleY = scaleY;
    // The same picture class also lies in the views, where the view handles its taps.
    addListener(rt::EventType::Tap, *this, "select", [this](rt::Event&) {
        if (auto* bar = dynamic_cast<ItemsBar*>(parent())) bar->onItemTap(*this);
    });
    addListener(rt::EventType::DoubleTap, *this, "view", [this](rt::Event&) {
        if (dynamic_cast<ItemsBar*>(parent())) viewItemMc();
    });
}

void ItemMc::viewItemMc() {
    MainGame* r = MainGame::of(*this);
    auto* viewer = r ? r->childAs<Viewmc>("viewmc") : nullptr;
    if (!viewer) return app().trace("no item viewer for " + name);
    viewer->open(name);
}

}  // namespace game
