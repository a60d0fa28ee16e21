/*
 * Holds the texts of the level, one row per message. The digits in a key are the numbers that the
 * views hand to say, pick and useSelected: pick("g9_star", 909) goes with "lang909", and say(927)
 * with the closing message. A new message therefore needs a row here and the same number in the
 * view. The numbers have gaps at 912, 913 and 921.
 */
#include "Level9.h"

namespace game::level9 {

namespace {
// Texts are kept exactly as shown.
constexpr LangRow kRows[] = {
    {"lang901", "You're found a green crystal."},
    {"lang902", "You get a dancer."},
    {"lang903", "The dancer is installed."},
    {"lang904", "You get a special button."},
    {"lang905", "The button is placed."},
    {"lang906", "The leaf is installed."},
    {"lang907", "You get a black button."},
    {"lang908", "You get a leaf."},
    {"lang909", "You get a star."},
    {"lang910", "The star is placed."},
    {"lang911", "You get a handle."},
    {"lang914", "The handle is installed."},
    {"lang915", "It's locked."},
    {"lang916", "You get a small key."},
    {"lang917", "The bucket is open."},
    {"lang918", "You get a fish."},
    {"lang919", "The fish is placed."},
    {"lang920", "You get a six-pointed star."},
    {"lang922", "You get a special object."},
    {"lang923", "The object is installed."},
    {"lang924", "You get the door key."},
    {"lang925", "The door is open."},
    {"lang926", "It's locked."},
    {"lang927", "Congratulations! You are success!"},
};
}  // namespace

// The rows have static storage, so they outlive whatever result is built on them.
LangRows Level9::texts() const { return kRows; }

}  // namespace game::level9
