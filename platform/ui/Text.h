#pragma once
// A label: UTF-8 text in a font and size, tinted with `color`, laid out in
// the object's rect (see TextGenerator for tags, wrapping and right-to-left
// lines). Sizes are in canvas units; the renderer draws the glyphs at the
// screen's pixel size. The layout is kept until a setting changes.
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextGenerator.h"

namespace engine::ui {

enum class FontStyle { Normal, Bold };

class Text : public Graphic {
  public:
    std::string text;
    std::string font = "Sans";
    FontStyle fontStyle = FontStyle::Normal;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    float lineSpacing = 1;
    bool supportRichText = true;
    // Off (as the game's labels expect), the text is drawn as given: a
    // right-to-left text is passed through Bidi::Shape before it is set. On,
    // the label shapes and orders each line itself, in `direction`.
    bool shapeRightToLeft = false;
    TextDirection direction = TextDirection::Auto;
    // Kept for scenes that set it; texts are never resized to fit.
    bool resizeTextForBestFit = false;

    // The unwrapped width of the widest line, and the height of all lines
    // wrapped at the rect's width.
    float preferredWidth() const;
    float preferredHeight() const;
    float PreferredWidth() const override { return preferredWidth(); }
    float PreferredHeight() const override { return preferredHeight(); }

    // The layout for the current rect.
    const GeneratedText& Generated() const;
    // One box per code point of the text without its tags, in logical
    // order, in this object's own space; line breaks count as one (empty) box.
    const std::vector<Rect>& CharacterRects() const { return Generated().characters; }

    void Paint(UiPainter& painter) override;

  private:
    TextSettings Settings() const;

    mutable GeneratedText cached_;
    mutable std::string cachedText_;
    mutable TextSettings cachedSettings_;
    mutable Rect cachedRect_;
    mutable int cachedGeneration_ = -1;
};

}  // namespace engine::ui
