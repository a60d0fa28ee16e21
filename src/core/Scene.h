#pragma once
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/BitmapData.h"
#include "runtime/MovieClip.h"
#include "runtime/Picture.h"

namespace game {

class MainGame;

// Base of every level scene: frame labels are rooms and close-ups; taps on
// `t_` triggers and `a_` arrows move between them, each change covered by a
// short cross-fade from a snapshot of the scene as it was.
class Scene : public rt::MovieClip {
public:
    explicit Scene(const rt::ClipInit& init);

    std::string curRoom = "r1";
    std::vector<std::string> roomStack;
    std::map<std::string, std::string> triggerData;  // "r1.t_r1_top" -> "r1-top"
    std::map<std::string, std::string> arrowData;    // "r1.a_right" -> "r2"

    void loadRoom(const std::string& label);
    void showArrows(bool left, bool down, bool right);
    bool fading() const { return fading_; }

    static constexpr int kFadeTicks = 8;
    static constexpr double kWidth = 1024, kHeight = 640;

protected:
    // The rooms in a ring: a_right leads to the next, a_left to the one before.
    void ring(std::initializer_list<const char*> rooms);
    // A trigger in a room or view opens a label; by default the trigger's name
    // without "t_", its underscores turned into hyphens ("t_r2_tai_box" opens
    // "r2-tai-box", "t_r4desk" opens "r4desk").
    struct Trigger {
        const char* from;
        const char* trigger;
        const char* label = nullptr;
    };
    void triggers(std::initializer_list<Trigger> table);

    MainGame* _r = nullptr;

private:
    void onTriggerClick(rt::Event& e);
    bool followTrigger(const std::string& name);
    bool followArrow(const std::string& name);
    void afterMove();
    void fadeTick();

    unsigned fadeCounter_ = 0;
    bool fading_ = false;
    std::shared_ptr<rt::BitmapData> snapshotPixels_;
    std::shared_ptr<rt::Picture> snapshot_;
};

}  // namespace game
