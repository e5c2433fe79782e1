#pragma once
// An integer point of the word-search grid: x is the column (0 at the left),
// y the row (0 at the top, growing downward). Copied by value.
#include <cstddef>
#include <functional>
#include <string>

class Point {
  public:
    int x = 0;
    int y = 0;

    constexpr Point() = default;
    constexpr Point(int atX, int atY) : x(atX), y(atY) {}

    constexpr bool operator==(const Point& other) const { return x == other.x && y == other.y; }
    constexpr bool operator!=(const Point& other) const { return !(*this == other); }
    constexpr Point operator+(const Point& other) const { return {x + other.x, y + other.y}; }

    // Moves this point in place and returns the new value.
    Point offset(int dx, int dy) {
        x += dx;
        y += dy;
        return *this;
    }

    // "x:{x} y:{y}".
    std::string ToString() const;

    // False for nothing; otherwise both coordinates equal.
    bool Equals(const Point* other) const { return other && *this == *other; }
    // x + y: (1, 2) and (2, 1) share a hash, so maps keyed by points decide by equality.
    int GetHashCode() const { return x + y; }
};

template <>
struct std::hash<Point> {
    size_t operator()(const Point& p) const noexcept { return std::hash<int>{}(p.GetHashCode()); }
};
