#pragma once
#include <string>
#include <vector>

#include "ItemMc.h"
#include "Message.h"
#include "runtime/MovieClip.h"

namespace game {

class MainGame;
class Viewmc;

// The inventory bar: one ItemMc per item of the game, the selection frame
// `selframe` and the zoom button `zoomin`. Frame 1 is the vertical layout
// (mode "IPO"), frame 2 the horizontal one (mode "IPA").
class ItemsBar : public rt::MovieClip {
public:
    explicit ItemsBar(const rt::ClipInit& init);

    // Every item name of the game, level by level.
    static const std::vector<std::string>& itemsArray();

    ItemMc* item(const std::string& name) const;
    ItemMc* last_item = nullptr;
    rt::DisplayObject* selframe() const { return child("selframe"); }
    rt::DisplayObject* zoomin() const { return child("zoomin"); }

    // The find of the item whose picture (named like the item) lies in a view.
    void pickItem(rt::DisplayObject& picture, const Message& msg = {});
    // The named item straight into the next free slot: no flight, sound, score or store write.
    void pickItem2(const std::string& name, const Message& msg = {});
    void useItem(const std::string& name, const Message& msg = {});
    void init_items();
    void viewItemMc();  // the zoom button: the viewer on the selected item

    // A tap on one of the items: selects it, or deselects it when it is the selected one.
    void onItemTap(ItemMc& it);
    // No item selected, frame and zoom button hidden.
    void clearSelection();
    // The item at its slot, sized for the current mode.
    void placeInSlot(ItemMc& it);
    std::vector<ItemMc*> items() const;

private:
    void onFirstFrame();
    void followMode();
    void sizeForMode(ItemMc& it);
    void placeSelection(const ItemMc& it);
    void hideSelection();
    void checkSize(const ItemMc& it);
    void showMessage(const Message& msg);
    bool horizontal() const;
    Viewmc* viewer() const;

    MainGame* _r = nullptr;
    bool laidOut_ = false;
};

}  // namespace game
