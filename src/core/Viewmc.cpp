/*
 * Shows one item enlarged by moving itemsmc to the frame labelled with its name, and rewinds it on
 * closing.
 */
#include "Viewmc.h"

#include "runtime/App.h"

namespace game {

Viewmc::Viewmc(const rt::ClipInit& init) : rt::MovieClip(init) {
    visible = false;
    stop();
    if (rt::MovieClip* items = itemsmc()) items->stop();
    if (rt::DisplayObject* btn = closebtn())
        btn->addListener(rt::EventType::Tap, *this, "close", [this](rt::Event&) { close(); });
    else
        app().trace("no closebtn in the item viewer");
}

void Viewmc::open(const std::string& itemName) {
    rt::MovieClip* items = itemsmc();
    // Checked before anything changes, so an unknown name leaves an open viewer on its item and a
    // closed one hidden.
    if (!items || items->frameOf(itemName) == 0) return app().trace("no viewer frame for '" + itemName + "'");
    visible = true;
    items->gotoAndStop(itemName);
}

void Viewmc::close() {
    visible = false;
    if (rt::MovieClip* items = itemsmc()) items->gotoAndStop(1);
}

}  // namespace game
