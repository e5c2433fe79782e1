#pragma once
// A picture on the interface: a sprite (or a plain rectangle of `color`
// without one) stretched over the object's rect and tinted. A sprite can be
// named by resource path and is loaded when first needed. A Filled image
// draws only the part given by `fillAmount` (Horizontal from the left or
// right, Vertical from the bottom or top, Radial360 sweeping about the
// centre from the bottom, right, top or left). `preserveAspect` fits the
// sprite into the rect without stretching. A Sliced image draws its sprite
// in nine parts by the sprite's borders (NineSlice): corners at their size
// (times `borderScale`, the rect's units per sprite pixel), edges and centre
// stretched; a sprite without borders is drawn as a Simple one.
#include <memory>
#include <string>

#include "platform/render/IRenderer.h"
#include "platform/render/ImageFill.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace engine::ui {

enum class ImageType { Simple, Filled, Sliced };

class Image : public Graphic {
  public:
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    float borderScale = 1;

    // The sprite, loading it from its path on first use; null when none.
    const Sprite* sprite() const;
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    // Loaded lazily; an unknown path leaves the image without a sprite.
    void SetSpritePath(std::string resourcePath);
    const std::string& spritePath() const { return spritePath_; }
    // Sizes the rect to the sprite's pixel size.
    void SetNativeSize();

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    void Paint(UiPainter& painter) override;

    // The local rect the picture covers (the rect, or the fitted part of it).
    Rect DrawnRect() const;

  private:
    void PaintSliced(UiPainter& painter, const TexturedQuad& whole);

    mutable std::shared_ptr<const Sprite> sprite_;
    std::string spritePath_;
    mutable bool loadTried_ = false;
};

}  // namespace engine::ui
