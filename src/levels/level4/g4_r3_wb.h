#pragma once
#include "core/View.h"

namespace game::level4 {

// The wall box: its handle mounted ("ready") and pulled ("out") shows a
// screwed cover; the screwdriver takes the cover off ("open") and then the
// inner door opens on the door key ("inner"). A visit after the handle is in
// comes back "ready", and once the screws are out the cover needs no tool.
class g4_r3_wb : public View {
public:
    explicit g4_r3_wb(const rt::ClipInit& init);
    static rt::Needs needs();

private:
    void onTap(const std::string& name, rt::Event& e) override;
    void mountHandle();
    void removeCover();
};

}  // namespace game::level4
