#include "Langs.h"

#include <cstring>

#include "LangsTable.h"

namespace game {

namespace {
const LangRow* findRow(const std::string& key) {
    size_t n = 0;
    const LangRow* rows = langRows(n);
    for (size_t i = 0; i < n; ++i)
        if (key == rows[i].key) return &rows[i];
    return nullptr;
}
}  // namespace

bool Langs::contains(const std::string& key) { return findRow(key) != nullptr; }

bool Langs::isNull(const std::string& key) {
    const LangRow* r = findRow(key);
    return r && !r->text;
}

std::string Langs::text(const std::string& keyOrText) {
    const LangRow* r = findRow(keyOrText);
    if (!r) return keyOrText;
    return r->text ? r->text : "";
}

}  // namespace game
