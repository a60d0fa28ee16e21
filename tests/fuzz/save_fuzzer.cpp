// The progress store read from arbitrary bytes, as a hand-edited or damaged
// save would be. Whatever the file holds: no crash, the checked reads stay
// in their ranges, and what the store writes back reads back the same.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string_view>

#include "FuzzFolder.h"
#include "core/ProgressStore.h"
#include "runtime/LocalStore.h"

namespace {

std::ostringstream quiet;  // the store's one-line reports, not wanted a million times

void check(bool ok) {
    if (!ok) __builtin_trap();
}

void clearFolder() {
    std::error_code ec;
    for (auto& e : std::filesystem::directory_iterator(fuzzFolder(), ec)) std::filesystem::remove_all(e.path(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cerr.rdbuf(quiet.rdbuf());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    clearFolder();
    writeFile(fuzzFolder() / "mylocalsave.json", std::string_view(reinterpret_cast<const char*>(data), size));
    quiet.str("");
    rt::LocalStore store(fuzzFolder(), "mylocalsave");
    check(quiet.str().find('\n') == quiet.str().rfind('\n'));  // a line at most

    std::optional<int> mark = game::readLevelOk(store);
    check(!mark || (*mark >= 0 && *mark <= game::kMarkMax));
    for (const char* key : {"lv_scores", "lv_usedtimes"})
        for (int v : game::readTable(store, key)) check(v >= -game::kTableValueMax && v <= game::kTableValueMax);

    // The game's own writes on top of whatever was read, then a fresh read.
    store.set("level_ok", mark ? *mark + 1 : 1);
    game::writeTable(store, "lv_scores", game::readTable(store, "lv_scores"));
    if (store.flush()) check(rt::LocalStore(fuzzFolder(), "mylocalsave").all() == store.all());
    return 0;
}
