#pragma once
#include <string>
#include <utility>

namespace playtest {

// Small text steps shared by the parser and the commands.
std::string trim(const std::string& s);
// The first blank-separated word and the trimmed rest.
std::pair<std::string, std::string> splitWord(const std::string& s);
// A VALUE: the trimmed text, or a double-quoted text taken literally.
std::string parseValue(const std::string& s);
// A whole number, or Failure naming `what`.
long parseInt(const std::string& s, const std::string& what);
double parseNumber(const std::string& s, const std::string& what);

}  // namespace playtest
