#pragma once
#include <map>
#include <string>

#include "LangRow.h"

namespace game {

// The message table: English texts keyed `lang<n>` or `<view>_<nn>`. A key
// may hold no text at all, which silences its message. Each level brings its
// own rows; the table is filled once, before the app starts.
class Langs {
public:
    void add(const LangRows& rows);

    bool contains(const std::string& key) const { return rows_.count(key) > 0; }
    // True for a key whose text is null.
    bool isNull(const std::string& key) const;
    // The key's text; a string that is no key comes back unchanged; "" for a null text.
    std::string text(const std::string& keyOrText) const;

private:
    std::map<std::string, const char*> rows_;
};

}  // namespace game
