/*
 * Measures nesting with a flat scan before the recursive parser sees the text, and turns parser
 * exceptions into a returned message.
 */
#include "JsonParse.h"

#include <algorithm>

namespace rt {

int jsonDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inText = false, escaped = false;
    for (char c : text) {
        if (inText) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // text.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inText = false;
            continue;
        }
        if (c == '"') inText = true;
        else if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}') depth = std::max(0, depth - 1);
    }
    return deepest;
}

std::string parseJson(std::string_view text, nlohmann::json& out) {
    // Depth 64 still passes, 65 does not.
    if (jsonDepth(text) > kMaxJsonDepth)
        return "lists and objects nested more than " + std::to_string(kMaxJsonDepth) + " deep";
    try {
        out = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // Syntax faults and numbers like 1e400 alike.
        return e.what();
    }
    return {};
}

}  // namespace rt
