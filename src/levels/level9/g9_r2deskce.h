#pragma once
#include "levels/common/ItemHolder.h"

namespace game::level9 {

// The desk's side drawer, holding the round piece.
class g9_r2deskce : public common::ItemHolder {
public:
    explicit g9_r2deskce(const rt::ClipInit& init) : ItemHolder(init, "g9_ypan", {}) {}
    static rt::Needs needs() { return rt::Needs().child("g9_ypan"); }
};

}  // namespace game::level9
