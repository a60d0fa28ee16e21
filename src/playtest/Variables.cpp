/*
 * Substitutes bound values into a command line in one pass from left to right. expand() copies the
 * text between references and hands the inside of each one to lookup(), which prints the whole
 * value or one element. Substituted text is not scanned again.
 */
#include "Variables.h"

#include <cctype>

#include "Failure.h"
#include "Words.h"

namespace playtest {

bool Variables::validName(const std::string& name) {
    if (name.empty()) return false;
    // The cast is needed because isalnum is undefined for negative char values.
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

std::string Variables::expand(const std::string& text) const {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t at = text.find("${", i);
        if (at == std::string::npos) break;
        size_t end = text.find('}', at);
        if (end == std::string::npos) throw Failure("unclosed ${ in '" + text + "'");
        out += text.substr(i, at - i) + lookup(text.substr(at + 2, end - at - 2));
        i = end + 1;
    }
    return out + text.substr(std::min(i, text.size()));
}

std::string Variables::lookup(const std::string& ref) const {
    std::string name = ref, index;
    if (size_t b = ref.find('['); b != std::string::npos) {
        if (ref.back() != ']') throw Failure("bad reference ${" + ref + "}");
        name = ref.substr(0, b);
        // For "list[2]" b is 4 and the size is 7, so one character is taken, "2".
        index = ref.substr(b + 1, ref.size() - b - 2);
    }
    auto it = values_.find(name);
    if (it == values_.end()) throw Failure("no value bound to '" + name + "'");
    if (index.empty()) return it->second.str();
    long i = parseInt(index, "the index in ${" + ref + "}");
    bool ok = false;
    // Elements count from 0. A negative index skips at() and leaves ok false, so it fails like one
    // past the end.
    Value v = i >= 0 ? it->second.at(static_cast<size_t>(i), ok) : Value();
    if (!ok) throw Failure("${" + ref + "}: no element " + index + " in '" + it->second.str() + "'");
    return v.str();
}

}  // namespace playtest
