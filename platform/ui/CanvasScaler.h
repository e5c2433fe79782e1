#pragma once
// How a root canvas's units map to screen pixels. With ScaleWithScreenSize
// the canvas keeps the reference resolution's proportions: the scale is a
// blend, in log space, of screen width / reference width and screen height /
// reference height, weighted by `matchWidthOrHeight` (0 = width, 1 = height).
// With ConstantPixelSize the scale is `scaleFactor`. Changes lay the canvas
// out again at once.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
  public:
    void OnEnable() override;
    void OnDisable() override;

    ScaleMode uiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode);
    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);
    float scaleFactor() const { return constantScale_; }
    void SetScaleFactor(float scale);

    // The scale for a screen of the given size (1 for an empty screen).
    float ComputeScale(int width, int height) const;

  private:
    void Relayout();

    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 reference_{1080, 1920};
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float match_ = 0;
    float constantScale_ = 1;
};

}  // namespace engine::ui
