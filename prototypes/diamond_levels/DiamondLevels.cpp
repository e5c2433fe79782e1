/*
 * Computes a level's path, diamonds, bounds and step budget from two tables. PlanFor gives the leg
 * lengths and DirectionsFor the cycle of directions; LayoutFor walks the legs from the origin,
 * taking the next direction at each corner. Numbers without a row of their own use the default
 * rows.
 */
#include "prototypes/diamond_levels/DiamondLevels.h"

#include <algorithm>

namespace diamond_levels {
namespace {

using engine::Vector3;

const Vector3 kLeft{-1, 0, 0}, kRight{1, 0, 0}, kForward{0, 0, 1}, kBack{0, 0, -1};

struct Plan {
    int extraSteps;
    float speed;
    std::vector<float> legs;  // lengths, one per tap
};

Plan PlanFor(int level) {
    switch (level) {
        case 1:
            return {2, 3, {6, 4, 6}};
        case 2:
            return {2, 3, {4, 3, 8, 3, 4}};
        case 3:
            return {2, 3, {5, 4, 5, 2}};
        case 4:
            return {2, 3, {9, 3, 4, 2, 8}};
        case 5:
            return {2, 3, {4, 8, 4}};
        case 6:
            return {3, 3, {9, 3, 9, 5, 5}};
        default:
            return {2, 3, {5, 4, 5}};
    }
}

}  // namespace

DirectionTable DirectionsFor(int level) {
    switch (level) {
        case 3:
            return {{kLeft, kBack, kRight, kForward}, {0, 0, 0, 0}};
        case 4:
            return {{kLeft, kForward, kRight, kBack}, {0, 0, 4, 0}};
        case 5:
            return {{kForward, kBack, kLeft, kRight}, {0, 0, 0, 0}};
        case 6:
            return {{kLeft, kForward, kRight, kBack}, {4, 0, 4, 0}};
        case 7:
            return {{kForward, kBack, kForward, kRight}, {0, 0, 0, 0}};
        default:
            return {{kLeft, kForward, kRight, kBack}, {0, 0, 0, 0}};
    }
}

LevelLayout LayoutFor(int level) {
    const Plan plan = PlanFor(level);
    const DirectionTable table = DirectionsFor(level);
    LevelLayout out;
    // One step per leg plus the spare ones: level 1 has 3 legs and 2 extra, so 5.
    out.stepsLeft = static_cast<int>(plan.legs.size()) + plan.extraSteps;
    out.speed = plan.speed;
    Vector3 at{};
    out.corners.push_back(at);
    out.min = out.max = at;
    // The first tap selects entry 2 of the cycle, the next entry 3, ...
    for (size_t i = 0; i < plan.legs.size(); ++i) {
        // Level 1 uses entries 2, 3 and 4 % 4 = 0, so its legs run right, back and left.
        const Vector3 dir = table.arrows[(2 + i) % table.arrows.size()];
        const float length = plan.legs[i];
        // A leg of 6 tries 1.5, 3 and 4.5; a leg of 2 tries none, as 1.5 is past 1. Stopping at
        // length - 1 keeps clear of the end corner, which is not in the list yet.
        for (float t = 1.5f; t <= length - 1; t += 1.5f) {
            const Vector3 p = at + dir * t;
            auto near = [&](Vector3 q) { return Vector3::Distance(q, p) < 1; };
            // A path may retrace itself. In level 5 the second leg runs back over the first: its
            // spots at x = -2.5, -1 and 0.5 are too near earlier diamonds or the start, and only x
            // = 2 is kept.
            if (std::any_of(out.diamonds.begin(), out.diamonds.end(), near) ||
                std::any_of(out.corners.begin(), out.corners.end(), near))
                continue;
            out.diamonds.push_back(p);
        }
        at = at + dir * length;
        out.corners.push_back(at);
        out.min = {std::min(out.min.x, at.x), 0, std::min(out.min.z, at.z)};
        out.max = {std::max(out.max.x, at.x), 0, std::max(out.max.z, at.z)};
    }
    return out;
}

}  // namespace diamond_levels
