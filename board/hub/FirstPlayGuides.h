#pragma once
// The first-play guide types, during which the board stays usable.
#include <string>

inline bool IsFirstPlayGuide(const std::string& type) {
    return type == "FirstEnterGame1" || type == "FirstEnterGame2";
}
