/*
 * Draws the four numbers of a new run and gives them out as JSON under their name.
 */
#include "Level3Fields.h"

namespace game::level3 {

std::unique_ptr<Level3Fields> Level3Fields::fresh(rt::Random& random) {
    auto f = std::make_unique<Level3Fields>();
    for (int& p : f->g3_p1) p = draw(random, 9);
    return f;
}

nlohmann::json Level3Fields::named() const {
    return {
        {"g3_p1", g3_p1},
    };
}

}  // namespace game::level3
