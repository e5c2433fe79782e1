#pragma once
// The first-play guide types, during which the board stays usable: the
// first-play tutorial of level 1 and the second-play guide of level 2.
#include <string>

inline constexpr const char* kFirstEnterGame1 = "FirstEnterGame1";
inline constexpr const char* kFirstEnterGame2 = "FirstEnterGame2";

inline bool IsFirstPlayGuide(const std::string& type) {
    return type == kFirstEnterGame1 || type == kFirstEnterGame2;
}
