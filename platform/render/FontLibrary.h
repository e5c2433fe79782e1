#pragma once
// Fonts over SDL_ttf (no window needed). Fonts are font files found under
// the system's font folders at run time. Each family names its own files;
// a code point that the family's font lacks is taken from a fallback font
// chosen by the code point's script (Thai, Devanagari, Bengali, Arabic, ...).
// Text arrives in visual order: right-to-left text is already reordered
// (engine::Bidi), so glyphs are set left to right one by one, except runs of
// the scripts whose letters combine or join (Thai, Devanagari, Bengali, and
// the Arabic script of Arabic, Persian and Urdu), which SDL_ttf shapes as a
// whole through HarfBuzz, right-to-left runs from right to left. Main thread
// only.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/FontKey.h"
#include "platform/render/LruCache.h"
#include "platform/render/TextLine.h"

namespace engine {

struct RunScript;  // how a run of joined letters is shaped

class FontLibrary {
  public:
    static std::vector<std::string> DefaultFontFolders();

    explicit FontLibrary(std::vector<std::string> fontFolders = DefaultFontFolders());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Names the font files of a family, best first (file names searched in
    // the font folders, or absolute paths). Known from the start: "Sans" and
    // "Sans Bold" (the interface), "Display" and "Display Bold" (the logo),
    // "Icons" (pictures by code point, see toolkit/views/Icons.h).
    void SetFamily(const std::string& family, std::vector<std::string> files);
    // Changes whenever a family is set, so that caches of drawn lines can
    // tell that they are stale.
    int Generation() const { return generation_; }
    // True when a font file of the family was found and opens.
    bool HasFamily(const std::string& family);

    TextLayout Measure(const FontKey& font, std::string_view utf8);
    // The rasterised line, cached by (family, size, text). An unknown
    // family is drawn in "Sans"; with no usable font at all the line is
    // empty (and an error is logged once).
    std::shared_ptr<const TextLine> RenderLine(const FontKey& font, std::string_view utf8);

  private:
    struct Face;
    struct Glyph;
    struct Placed;

    Face* OpenFace(const std::string& file, int pixelSize);
    Face* PrimaryFace(const FontKey& font);
    Face* FaceFor(char32_t codePoint, Face* primary, int pixelSize);
    std::shared_ptr<const Glyph> GlyphOf(Face* face, char32_t codePoint);
    std::shared_ptr<const Glyph> ShapedRun(Face* face, const RunScript& script,
                                           const std::string& run);
    void PlaceRun(Face* face, const RunScript& script, const std::u32string& run, int& pen,
                  TextLayout& layout, std::vector<Placed>& placed);
    std::string FindFontFile(const std::string& name);
    std::vector<Placed> Place(const FontKey& font, std::string_view utf8, TextLayout& layout);

    std::vector<std::string> folders_;
    bool ready_ = false;
    int generation_ = 0;
    bool indexed_ = false;
    std::map<std::string, std::string> filesByName_;
    std::map<std::string, std::vector<std::string>> families_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces_;
    std::map<std::pair<const Face*, char32_t>, std::shared_ptr<const Glyph>> glyphs_;
    LruCache<std::string, std::shared_ptr<const Glyph>> runs_{512};
    std::map<std::string, bool> warned_;
    LruCache<std::string, std::shared_ptr<const TextLine>> lines_{256};
};

}  // namespace engine
