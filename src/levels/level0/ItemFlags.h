#pragma once
#include <string>

#include "core/ItemsBar.h"
#include "core/MainGame.h"

namespace game::level0 {

// The item flags a level 0 view decides by. A view built where there is no
// bar (a test scene on its own) reads every item as not found.
class ItemFlags {
public:
    explicit ItemFlags(ItemsBar* bar) : bar_(bar) {}

    static ItemsBar* barOf(MainGame* root) { return root ? root->itemsBar() : nullptr; }

    bool found(const std::string& name) const {
        ItemMc* i = item(name);
        return i && i->finds != 0;
    }
    bool used(const std::string& name) const {
        ItemMc* i = item(name);
        return i && i->puton;
    }
    bool selected(const std::string& name) const {
        ItemMc* i = item(name);
        return i && i->curState != 0;
    }

private:
    ItemMc* item(const std::string& name) const { return bar_ ? bar_->item(name) : nullptr; }
    ItemsBar* bar_;
};

}  // namespace game::level0
