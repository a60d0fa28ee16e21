/*
 * Runs the inventory bar: a find puts an item into a slot, taps move the selection, and a use
 * hides the item and frees its slot. The items carry their own state: visible together with
 * itembar_i tells which slot one holds, curState whether it is selected. The root keeps the slot
 * table, the slot positions and the name selected last. The bar starts with its items hidden,
 * chooses its layout when frame 1 first runs and follows the stage's resize events from then on.
 * Without a root it still selects, but finds change nothing and the layout stays vertical.
 */
#include "ItemsBar.h"

#include <cmath>
#include <iterator>
#include <sstream>

#include "MainGame.h"
#include "Viewmc.h"

namespace game {

namespace {

// Level by level; a new item is added here and to tools/make_items.py.
constexpr const char* kItemNames[] = {
    "g0_coin", "g0_doorkey", "g0_paper", "g0_torch",
    "g1_btn", "g1_doorkey", "g1_halfround", "g1_handle", "g1_key1", "g1_lasou", "g1_lun", "g1_lx", "g1_screw",
    "g1_sword", "g1_sz", "g1_wheelhandle", "g1_ybtn", "g1_yuan",
    "g2_amulet", "g2_butterfly", "g2_doorkey", "g2_gem", "g2_hammer", "g2_key1", "g2_lxg", "g2_nail", "g2_paper",
    "g2_qian", "g2_qian2", "g2_saizi", "g2_saizi2", "g2_sj", "g2_st", "g2_ypiece",
    "g3_6ban", "g3_arr", "g3_brick", "g3_doorkey", "g3_feng", "g3_fish", "g3_gemstone", "g3_handle", "g3_key1",
    "g3_longstick", "g3_ru", "g3_starmoon", "g3_stoneblock", "g3_wrench",
    "g4_btnblock", "g4_budao", "g4_chain", "g4_doorkey", "g4_gang", "g4_handle", "g4_key1", "g4_qian", "g4_ring",
    "g4_screwd", "g4_star", "g4_stone", "g4_suozi", "g4_ya",
    "g5_chestblock", "g5_crowbar", "g5_doorkey", "g5_handle", "g5_key1", "g5_knife", "g5_leaf", "g5_rbtn",
    "g5_stargem", "g5_stoneblock", "g5_triangle", "g5_turnhandle", "g5_uhandle", "g5_wolf", "g5_zz",
    "g6_a", "g6_block", "g6_doorkey", "g6_ee", "g6_ff", "g6_flower", "g6_hu", "g6_key1", "g6_leaf", "g6_p",
    "g6_pyramid", "g6_rose", "g6_tong1", "g6_tong2", "g6_trihandle", "g6_wrench",
    "g7_arrow", "g7_ball", "g7_btn", "g7_chisel", "g7_doorkey", "g7_fw", "g7_hammer", "g7_handle", "g7_key1",
    "g7_longplier", "g7_ring", "g7_starr", "g7_stongarrow", "g7_ybtn",
    "g8_chisel", "g8_doorkey", "g8_fc", "g8_ff", "g8_fw", "g8_fw2", "g8_key1", "g8_lf", "g8_paper", "g8_rr",
    "g8_s", "g8_symbol", "g8_weight", "g8_ybtn", "g8_yy",
    "g9_crstal", "g9_dancer", "g9_doorkey", "g9_eyeblock", "g9_fish", "g9_hammer", "g9_handle", "g9_key1",
    "g9_sd", "g9_star", "g9_star3", "g9_szkey", "g9_woodbtn", "g9_y6j", "g9_ypan", "g9_zz",
    "g10_bowl", "g10_cazi", "g10_crowbar", "g10_doorkey", "g10_flowerkey", "g10_hkey", "g10_jiao", "g10_key1",
    "g10_lblock", "g10_paper", "g10_plier", "g10_steye", "g10_sword", "g10_szblock", "g10_tkey", "g10_triangle",
    "g10_z1",
};

// The size every item picture is drawn at.
constexpr double kItemWidth = 112.3, kItemHeight = 112.6;
constexpr double kSlotSide = 128;  // an item's size in the horizontal bar

// A default stream prints six significant digits, so a width of 112.30001 fails checkSize yet
// reads 112.3 in its trace.
std::string num(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

}  // namespace

const std::vector<std::string>& ItemsBar::itemsArray() {
    // Constant, so one copy serves every app.
    static const std::vector<std::string> names(std::begin(kItemNames), std::end(kItemNames));
    return names;
}

ItemsBar::ItemsBar(const rt::ClipInit& init) : rt::MovieClip(init) {
    _r = MainGame::of(*this);
    stop();
    for (ItemMc* it : items()) it->doubleTapEnabled = true;
    init_items();
    if (rt::DisplayObject* z = zoomin())
        z->addListener(rt::EventType::Tap, *this, "zoom", [this](rt::Event&) { viewItemMc(); });
    hideSelection();
    addFrameScript(1, [this] { onFirstFrame(); });
    app().stage().addListener(rt::EventType::Resize, *this, "layout", [this](rt::Event&) { followMode(); });
}

ItemMc* ItemsBar::item(const std::string& name) const { return childAs<ItemMc>(name); }

std::vector<ItemMc*> ItemsBar::items() const {
    std::vector<ItemMc*> out;
    for (auto& c : children())
        if (auto* it = dynamic_cast<ItemMc*>(c.get())) out.push_back(it);
    return out;
}

// Any mode but "IPA", and a bar without a root, counts as vertical.
bool ItemsBar::horizontal() const { return _r && _r->cur_os == "IPA"; }

Viewmc* ItemsBar::viewer() const { return _r ? _r->childAs<Viewmc>("viewmc") : nullptr; }

// ---- layout ----

// The layout is chosen when the bar is shown; the level then fits with borders.
void ItemsBar::onFirstFrame() {
    if (laidOut_) return;  // coming back to frame 1 is a layout change, not a new bar
    // Set before the frame change and the resize below, so that a frame script or resize event
    // they may cause finds the first layout already claimed.
    laidOut_ = true;
    if (horizontal()) gotoAndStop(2);
    if (!_r) return;
    _r->resizeSwell = false;
    rt::Stage& st = app().stage();
    app().resize(st.stageWidth, st.stageHeight);
}

// A window resized across the two modes during a level takes the other bar along.
void ItemsBar::followMode() {
    int frame = horizontal() ? 2 : 1;
    // Until the first layout the choice belongs to onFirstFrame; after it, a resize within one
    // mode leaves the bar alone.
    if (!laidOut_ || currentFrame() == frame) return;
    gotoAndStop(frame);
    for (ItemMc* it : items())
        if (it->holdsSlot()) placeInSlot(*it);
    // Comes after the items have moved, because the frame copies the item's position and size. A
    // set last_item is no proof of a selection: useItem leaves it set and only clears curState.
    if (last_item && last_item->curState == 1) placeSelection(*last_item);
}

void ItemsBar::sizeForMode(ItemMc& it) {
    // Starts from the authored scale each time, since an item coming from the horizontal bar still
    // carries the scale of its 128 square.
    it.scaleX = it.restScaleX;
    it.scaleY = it.restScaleY;
    if (horizontal()) it.setSize(kSlotSide, kSlotSide);
}

void ItemsBar::placeInSlot(ItemMc& it) {
    sizeForMode(it);
    if (!_r) return;
    rt::Point p = _r->slotPosition(it.itembar_i);
    it.x = p.x;
    it.y = p.y;
}

// ---- selection ----

void ItemsBar::onItemTap(ItemMc& it) {
    // With A selected, a tap on B clears A here and selects B below; a second tap on B finds
    // curState 1 and deselects it. An item that was used may still be last_item, but its curState
    // is 0, so a tap selects it again.
    if (last_item && last_item != &it) {
        last_item->curState = 0;
        last_item = nullptr;
    }
    if (it.curState == 1) {
        it.curState = 0;
        hideSelection();
        last_item = nullptr;
        return;
    }
    it.curState = 1;
    placeSelection(it);
    if (_r) _r->vars.selected_item = it.name;
    last_item = &it;
}

void ItemsBar::placeSelection(const ItemMc& it) {
    bool h = horizontal();
    if (rt::DisplayObject* f = selframe()) {
        // The frame covers the item's own slot, which is larger in the bottom bar.
        f->x = it.x;
        f->y = it.y;
        f->setSize(it.width(), it.height());
        f->visible = true;
    }
    if (rt::DisplayObject* z = zoomin()) {
        // An item at 100, 200 puts the button at 180, 280 in the horizontal bar and at 105, 262 in
        // the vertical one.
        z->x = it.x + (h ? 80 : 5);
        z->y = it.y + (h ? 80 : 62);
        z->visible = true;
    }
}

void ItemsBar::hideSelection() {
    if (rt::DisplayObject* f = selframe()) f->visible = false;
    if (rt::DisplayObject* z = zoomin()) z->visible = false;
}

void ItemsBar::clearSelection() {
    for (ItemMc* it : items()) it->curState = 0;
    last_item = nullptr;
    hideSelection();
}

void ItemsBar::viewItemMc() {
    std::string sel = _r ? _r->vars.selected_item : std::string();
    app().trace("当前选择" + sel);
    Viewmc* v = viewer();
    if (!v) return app().trace("no item viewer for " + sel);
    v->open(sel);
}

// ---- finds and uses ----

void ItemsBar::showMessage(const Message& msg) {
    if (!msg.none() && _r) _r->showmsg(msg.text());
}

void ItemsBar::pickItem(rt::DisplayObject& picture, const Message& msg) {
    ItemMc* it = item(picture.name);
    if (!it) return app().trace(picture.name + "is not in itembar");
    if (!_r) return;
    // Checked before anything changes: a find that cannot land leaves the picture in its view.
    if (!_r->hasSlotFor(*it)) return app().trace("no free slot for " + it->name);
    _r->sendScore();
    showMessage(msg);
    it->finds = 1;
    // Unlike pickItem2, this sets neither visible nor itembar_i; the root takes over with both the
    // picture and the item.
    _r->MV_this(picture, *it);
}

void ItemsBar::pickItem2(const std::string& name, const Message& msg) {
    ItemMc* it = item(name);
    if (!it) return app().trace(name + "is not in itembar");
    if (!_r) return;
    SlotRecord slot = _r->slotFor(*it);
    if (slot.place_i == 0) return app().trace("no free slot for " + name);
    showMessage(msg);
    it->finds = 1;
    it->visible = true;
    // Stored before placeInSlot, which looks up the position by this number.
    it->itembar_i = slot.place_i;
    placeInSlot(*it);
}

// Slots count from 1 and myArray from 0, so an item in slot 3 frees myArray[2]. That step must
// come before visible is cleared, since holdsSlot is false for a hidden item.
void ItemsBar::useItem(const std::string& name, const Message& msg) {
    ItemMc* it = item(name);
    if (!it) return app().trace(name + "is not in itembar");
    // Only the slot the item still holds is freed: a second use must not free another item's slot.
    if (_r && it->holdsSlot()) _r->myArray[it->itembar_i - 1] = 0;
    it->puton = true;
    it->visible = false;
    it->curState = 0;
    hideSelection();
    showMessage(msg);
}

// Leaves itembar_i and curState as they were: a hidden item holds no slot whatever its number, and
// resetting the selection is left to clearSelection.
void ItemsBar::init_items() {
    for (ItemMc* it : items()) {
        it->visible = false;
        it->puton = false;
        it->finds = 0;
        if (rt::DisplayObject* bg = it->itembg()) bg->alpha = 0;
        it->scaleX = it->restScaleX;
        it->scaleY = it->restScaleY;
        // Measured once the authored scale is back; an item still sized for the horizontal bar
        // would be 128 wide and be reported.
        checkSize(*it);
    }
}

void ItemsBar::checkSize(const ItemMc& it) {
    double w = it.width(), h = it.height();
    if (std::abs(w - kItemWidth) < 1e-6 && std::abs(h - kItemHeight) < 1e-6) return;
    app().trace("错误的大小：" + it.name + "  width:=" + num(w) + " height=" + num(h));
}

}  // namespace game
