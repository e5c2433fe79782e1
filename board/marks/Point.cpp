/*
 * Formats a point as text: (3, 5) gives "x:3 y:5".
 */
#include "board/marks/Point.h"

std::string Point::ToString() const {
    return "x:" + std::to_string(x) + " y:" + std::to_string(y);
}
