#include "View.h"

namespace game {

View::View(const rt::ClipInit& init) : rt::MovieClip(init) {
    _r = MainGame::of(*this);
    _i = _r ? _r->itemsBar() : nullptr;
}

void View::hookTaps() {
    addListener(rt::EventType::Tap, *this, "onClick", [this](rt::Event& e) {
        if (e.target) onTap(e.target->name, e);
    });
}

ItemsBar* View::bar() {
    if (!_i && _r) _i = _r->itemsBar();
    return _i;
}

ItemMc* View::item(const std::string& name) {
    ItemsBar* b = bar();
    return b ? b->item(name) : nullptr;
}

bool View::found(const std::string& name) {
    ItemMc* i = item(name);
    return i && i->finds != 0;
}

bool View::used(const std::string& name) {
    ItemMc* i = item(name);
    return i && i->puton;
}

bool View::selected(const std::string& name) {
    ItemMc* i = item(name);
    return i && i->curState != 0;
}

bool View::useSelected(const std::string& name, const Message& useText, int missingText) {
    if (!selected(name)) {
        missing(missingText);
        return false;
    }
    bar()->useItem(name, useText);
    return true;
}

void View::pick(const std::string& name, const Message& text) {
    rt::DisplayObject* picture = child(name);
    if (picture && picture->visible && bar()) bar()->pickItem(*picture, text);
}

void View::say(const Message& text) {
    if (_r && !text.none()) _r->showmsg(text.text());
}

void View::missing(int text) {
    if (_r) _r->showmsg2(text);
}

void View::sound(const std::string& soundClass) {
    if (_r) _r->playmusic(soundClass);
}

void View::show(const std::string& n, bool on) {
    if (rt::DisplayObject* c = child(n)) c->visible = on;
}

void View::showWhileUsed(std::initializer_list<std::pair<const char*, const char*>> placed) {
    for (const auto& [n, it] : placed) show(n, used(it));
}

rt::MovieClip* View::armPart(const std::string& n, std::function<void()> atEnd) {
    rt::MovieClip* part = clip(n);
    if (!part) return nullptr;
    part->gotoAndStop(1);
    part->addFrameScript(part->totalFrames(), *this, [part, atEnd = std::move(atEnd)] {
        part->stop();
        atEnd();
    });
    return part;
}

}  // namespace game
