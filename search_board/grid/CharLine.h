#pragma once
// Forward-only walkers over the grid points of a straight line. A walker
// starts on its start point; each subclass steps one unit in its own
// direction, and the end point only sets the length (max(|dx|, |dy|) + 1
// points). The caller picks the subclass with Direction::getDirection of the
// two ends and newInstance, then calls Advance until it returns false,
// reading Current after each true.
#include <memory>

#include "board/marks/Point.h"

class CharLine {
  public:
    CharLine(Point start, Point end);
    virtual ~CharLine() = default;

    // The walker of a direction code; nullptr for a code outside 0..8.
    static std::unique_ptr<CharLine> newInstance(Point start, Point end, int direction);

    Point Current() const { return mPoint; }
    // Releases nothing; kept for callers that close every walker they open.
    void Dispose() {}
    // The first call stays on the start point; each later call steps once.
    // False, with nothing changed, once mGap + 1 points have been given.
    bool Advance();
    // Sets the index back to "before the first step" only; the point stays
    // where it is (every walk makes a new walker).
    void Reset() { mIndex = -1; }

    int index() const { return mIndex; }
    int gap() const { return mGap; }

  protected:
    virtual void nextPoint() = 0;

    Point mPoint;
    int mIndex = -1;
    int mGap = 0;
};

// One walker per direction code; each steps by that code's unit step.
template <int Code>
class StepCharLine : public CharLine {
  public:
    using CharLine::CharLine;

  protected:
    void nextPoint() override;
};

class INVALIDCharLine final : public StepCharLine<0> {
    using StepCharLine::StepCharLine;
};
class EastCharLine final : public StepCharLine<1> {
    using StepCharLine::StepCharLine;
};
class SouthCharLine final : public StepCharLine<2> {
    using StepCharLine::StepCharLine;
};
class WestCharLine final : public StepCharLine<3> {
    using StepCharLine::StepCharLine;
};
class NorthCharLine final : public StepCharLine<4> {
    using StepCharLine::StepCharLine;
};
class SoutheastCharLine final : public StepCharLine<5> {
    using StepCharLine::StepCharLine;
};
class NortheastCharLine final : public StepCharLine<6> {
    using StepCharLine::StepCharLine;
};
class SouthwestCharLine final : public StepCharLine<7> {
    using StepCharLine::StepCharLine;
};
class NorthwestCharLine final : public StepCharLine<8> {
    using StepCharLine::StepCharLine;
};
