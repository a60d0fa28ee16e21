#pragma once
#include <optional>
#include <string>

#include "runtime/MovieClip.h"

namespace game {

// The saved result on a level's thumbnail: its score and time when both are
// non-zero, else nothing. It reads the store once, when it is built.
class levelthumb_fen : public rt::MovieClip {
public:
    explicit levelthumb_fen(const rt::ClipInit& init);

    // "2 ' 5 \" " for 125 seconds.
    static std::string timeText(int seconds);
    // The level of a thumbnail named "c<N>", N from 0 to 10.
    static std::optional<int> levelOf(const std::string& thumbName);

private:
    void show(int level);
    void setText(const std::string& field, const std::string& text);
};

}  // namespace game
