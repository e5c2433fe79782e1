/*
 * Holds an integer x/y pair with value equality, neighbour steps that return new pairs, and a hash
 * so that it can key unordered containers.
 */
#pragma once
// A second integer coordinate, the key of the target-word list's cell map.
// Unlike Point, Top is the larger y here.
#include <cstddef>
#include <functional>

class Coordinate2D {
  public:
    int x = 0;
    int y = 0;

    constexpr Coordinate2D() = default;
    constexpr Coordinate2D(int atX, int atY) : x(atX), y(atY) {}

    void Set(int nx, int ny) {
        x = nx;
        y = ny;
    }
    void Set(const Coordinate2D& other) { Set(other.x, other.y); }

    float fx() const { return static_cast<float>(x); }
    float fy() const { return static_cast<float>(y); }

    // A null pointer compares as unequal instead of being read.
    bool Equals(const Coordinate2D* other) const { return other && other->x == x && other->y == y; }
    bool operator==(const Coordinate2D& other) const { return Equals(&other); }
    bool operator!=(const Coordinate2D& other) const { return !Equals(&other); }
    // Equal pairs have equal sums, as a hash needs; (1, 3) and (2, 2) both give 4, so the map
    // relies on operator== to part them.
    int GetHashCode() const { return x + y; }

    Coordinate2D Left() const { return {x - 1, y}; }
    Coordinate2D Right() const { return {x + 1, y}; }
    Coordinate2D Top() const { return {x, y + 1}; }
    Coordinate2D Bottom() const { return {x, y - 1}; }
};

template <>
struct std::hash<Coordinate2D> {
    size_t operator()(const Coordinate2D& c) const noexcept {
        return std::hash<int>{}(c.GetHashCode());
    }
};
