/*
 * Stores each text as a bare pointer, so the rows' strings must outlive the table; a key added
 * twice keeps the later text.
 */
#include "Langs.h"

namespace game {

void Langs::add(const LangRows& rows) {
    for (const LangRow& r : rows) rows_[r.key] = r.text;
}

bool Langs::isNull(const std::string& key) const {
    auto it = rows_.find(key);
    return it != rows_.end() && !it->second;
}

std::string Langs::text(const std::string& keyOrText) const {
    auto it = rows_.find(keyOrText);
    if (it == rows_.end()) return keyOrText;
    return it->second ? it->second : "";
}

}  // namespace game
