#pragma once
#include <string>

namespace game {

// The message table: English texts keyed `lang<n>` or `<view>_<nn>`. A key
// may hold no text at all, which silences its message. The table is constant
// data; each level adds its own rows to it.
class Langs {
public:
    static bool contains(const std::string& key);
    // True for a key whose text is null.
    static bool isNull(const std::string& key);
    // The key's text; a string that is no key comes back unchanged; "" for a null text.
    static std::string text(const std::string& keyOrText);
};

}  // namespace game
