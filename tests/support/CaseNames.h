#pragma once
// Readable names for the cases of parameterised tests. A name may hold only
// letters, digits and underscores: every other run of characters becomes one
// underscore, an empty text reads "empty", a minus sign before a digit reads
// "minus" and a decimal point between digits reads "p" (-0.5 -> minus0p5).
#include <initializer_list>
#include <string>
#include <string_view>

namespace testing_support {

std::string CaseName(std::string_view text);
// The parts joined by underscores, each made readable as above.
std::string CaseName(std::initializer_list<std::string_view> parts);
// A number as a name part (2.5 -> "2p5", -1 -> "minus1").
std::string NumberName(double value);

}  // namespace testing_support
