#pragma once
// Degrees and radians for the selection line's snapping.
class NumericExtensions {
  public:
    static constexpr double kRadiansPerDegree = 0.017453292519943295;
    static double ToRadians(int degrees) { return degrees * kRadiansPerDegree; }
};
