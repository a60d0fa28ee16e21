#pragma once
#include <string>

#include "FrameRef.h"
#include "core/View.h"

namespace game::common {

// How a socket close-up behaves; every name is an instance name of the view.
struct SocketSetup {
    std::string item;       // what goes in
    Message useText;        // shown with the use
    Message missingText;    // a tap on the hot spot without the item
    std::string area = "area";  // the hot spot taking the item
    bool keepArea = false;      // the hot spot stays shown once the item is in
    std::string placed;     // shown exactly while the item is in ("": none)
    // The child whose tap opens a ready socket: "" the placed part, "*" any
    // tap but the hot spot's and the prize's, "-" none (the view opens it).
    std::string opener;
    std::string prize;      // the item found inside ("": none)
    Message prizeText;
    FrameRef ready;         // where "ready" rests (empty: where it stands)
    // The opening: the placed part plays to its last frame (partMoves), or
    // the view plays from `openFrom` until `opened` is reached; else it jumps.
    bool partMoves = false;
    FrameRef openFrom;
    FrameRef opened;        // where "opened" rests (empty: where it stands)
    // The open state plays the view on from `openFrom` itself and rests on
    // `opened` by its own stop, the prize showing from the start.
    bool playsOpen = false;
    std::string openState = "opened";  // the open state's name, as the view's design calls it
    std::string openingState = "opening";  // the name the opening goes by, as the view's design calls it
    // A per-run key: true is stored as the opening starts, and a visit that
    // finds it true comes back in the open state ("": the opening is not kept).
    std::string keptAs;
    bool opensAtUse = false;   // the use opens it at once, with no "ready"
    // What a visit after the use finds: the item in place ("ready"), the
    // socket open, or the socket closed until the opener is tapped again.
    enum class Revisit { Ready, Opened, Closed } revisit = Revisit::Ready;
    std::string useSound, openSound;
    // A frame of the opening from which the prize's picture already shows:
    // hidden there once found, and taken only once opened (empty: none).
    FrameRef prizeFrom;
};

// A close-up where an item goes in and something opens: "wait" until the
// item is used on its hot spot, "ready" with the item in place, "opening"
// (or the name its setup gives) while it moves, "opened" (or the name its setup gives) with the prize to take. A visit after the use
// comes back "ready" (or "opened"). Derived views add to any state's entry
// through the hooks, or declare more states of their own.
class Socket : public View {
public:
    Socket(const rt::ClipInit& init, SocketSetup setup);

    static rt::Needs needsOf(const SocketSetup& s);

protected:
    // Called last by the derived constructor, once its own parts are set.
    void begin();
    void open();  // from "ready" (or "wait" with the item in): starts the opening

    virtual void onWait() {}
    virtual void onReady() {}
    virtual void onOpening() {}
    virtual void onOpened() {}
    // Whether a tap on the shown prize picks it up now.
    virtual bool prizeTakeable() { return true; }
    // The placed part's animation reached its end: opened, unless a derived view goes on.
    virtual void partDone() { setState("opened"); }
    // Taps the socket does not handle itself.
    virtual void onOtherTap(const std::string& /*name*/, rt::Event& /*e*/) {}

    const SocketSetup& setup() const { return setup_; }
    bool itemIn() { return used(setup_.item); }
    bool keptOpen();

private:
    void enterWait();
    void enterReady();
    void enterOpening();
    void enterOpened();
    void onTap(const std::string& name, rt::Event& e) override;
    bool opensOnTap(const std::string& name) const;

    SocketSetup setup_;
};

}  // namespace game::common
