/*
 * Turns UTF-8 lines into per-letter positions and white images whose alpha is the coverage.
 * Measure and RenderLine both go through Place, which picks a face for each code point, sets plain
 * letters one by one and shaped scripts as whole runs, and fills the layout; RenderLine then
 * blends the placed pieces into one image. Faces, glyphs, runs and finished lines are cached
 * separately. Glyph and run keys contain the address of a Face, so a face has to stay open until
 * the library is destroyed.
 */
#include "platform/render/FontLibrary.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/render/FontKey.h"
#include "platform/text/Utf8.h"

namespace engine {

// How a run of letters that only look right when shaped together is set:
// the script tag for the shaper and the run's direction.
struct RunScript {
    // A four-letter ISO 15924 script code, as SDL_ttf expects it.
    const char* tag;
    bool rightToLeft;
};

struct FontLibrary::Face {
    // Face has no destructor of its own; ~FontLibrary closes the font, so dropping a Face anywhere
    // else would leak it.
    TTF_Font* font = nullptr;
    int ascent = 0;
    int height = 0;
};

struct FontLibrary::Glyph {
    Image image;   // white, alpha = coverage; row 0 is the face's top line
    int left = 0;  // x of the image's first column relative to the pen
    int advance = 0;
};

struct FontLibrary::Placed {
    std::shared_ptr<const Glyph> glyph;
    // Kept beside the glyph because its ascent is needed to line up baselines when a line mixes
    // faces.
    const Face* face;
    int pen;
};

namespace {

// Decodes UTF-8 the way the rest of the engine counts letters, so that the
// per-letter positions match Utf8::Length even for broken text.
std::vector<char32_t> DecodeUtf8(std::string_view text) {
    const std::u32string decoded = Utf8::Decode(text);
    return std::vector<char32_t>(decoded.begin(), decoded.end());
}

bool IsControl(char32_t cp) {
    // Covers the C0 controls, DEL and the C1 controls; it stops before 0xA0, so the no-break space
    // still counts as a printable letter.
    return cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
}

bool IsArabicDigit(char32_t cp) {
    // The first range runs past the ten digits to take in the percent sign and the decimal and
    // thousands separators (0x066A to 0x066C), so a whole number is treated alike.
    return (cp >= 0x0660 && cp <= 0x066C) || (cp >= 0x06F0 && cp <= 0x06F9);
}

bool IsArabicLetter(char32_t cp) {
    // Digits lie inside the first block below and must be ruled out first. Numbers read left to
    // right even in Arabic text; as part of a shaped run they would be reversed by LogicalOrder.
    if (IsArabicDigit(cp)) return false;
    return (cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) ||
           (cp >= 0x08A0 && cp <= 0x08FF) || (cp >= 0xFB50 && cp <= 0xFDFF) ||
           (cp >= 0xFE70 && cp <= 0xFEFF);
}

// Zero-width (non-)joiners belong to the run around them.
bool IsJoiner(char32_t cp) {
    return cp == 0x200C || cp == 0x200D;
}

constexpr RunScript kThai{"Thai", false};
constexpr RunScript kDevanagari{"Deva", false};
constexpr RunScript kBengali{"Beng", false};
constexpr RunScript kArabic{"Arab", true};

// The run a letter belongs to; nothing for letters that can be set one by one.
const RunScript* ShapedScript(char32_t cp) {
    // Returns the address of one of the constants above, so Place can tell whether two letters
    // share a script by comparing pointers.
    if (cp >= 0x0E00 && cp <= 0x0E7F) return &kThai;
    if (cp >= 0x0900 && cp <= 0x097F) return &kDevanagari;
    if (cp >= 0x0980 && cp <= 0x09FF) return &kBengali;
    if (IsArabicLetter(cp)) return &kArabic;
    return nullptr;
}

bool IsMark(char32_t cp) {
    const int8_t type = u_charType(static_cast<UChar32>(cp));
    return type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK ||
           type == U_COMBINING_SPACING_MARK;
}

// A right-to-left run arrives in visual order, each mark after the letter it
// sits on; the shaper wants the logical order back: letters (with their
// marks) in reverse.
std::u32string LogicalOrder(const std::u32string& visual) {
    std::vector<std::u32string> clusters;
    for (char32_t cp : visual) {
        // A mark joins the cluster before it; a mark at the very start has none and opens its own.
        // With b a mark on B, visual C B b A gives clusters C, Bb, A and the logical text A B b C.
        if (clusters.empty() || !IsMark(cp)) clusters.emplace_back();
        clusters.back() += cp;
    }
    std::u32string logical;
    for (auto it = clusters.rbegin(); it != clusters.rend(); ++it)
        logical += *it;
    return logical;
}

// For each visual position of a run, its position in LogicalOrder(visual).
std::vector<size_t> VisualToLogical(const std::u32string& visual) {
    // The clusters must be cut by the same rule as in LogicalOrder, or letters would get the
    // widths of their neighbours. For visual C B b A the starts are 0, 1, 3 and the map becomes 3,
    // 1, 2, 0.
    std::vector<size_t> clusterStarts;
    for (size_t v = 0; v < visual.size(); ++v) {
        if (clusterStarts.empty() || !IsMark(visual[v])) clusterStarts.push_back(v);
    }
    std::vector<size_t> map(visual.size());
    size_t logical = 0;
    for (size_t c = clusterStarts.size(); c-- > 0;) {
        // The last cluster has no following start, so it ends with the text.
        const size_t end = c + 1 < clusterStarts.size() ? clusterStarts[c + 1] : visual.size();
        for (size_t v = clusterStarts[c]; v < end; ++v)
            map[v] = logical++;
    }
    return map;
}

// Sets a font's shaping script and direction for the lifetime of the object.
class ScriptScope {
  public:
    ScriptScope(TTF_Font* font, const RunScript& script) : font_(font) {
        // Script and direction are stored in the font itself, and the cached font is shared by
        // every later use of that face and size. They therefore have to be put back when the run
        // is done.
        TTF_SetFontScriptName(font_, script.tag);
        TTF_SetFontDirection(font_, script.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    }
    ~ScriptScope() {
        // "Zzzz" is the ISO 15924 code for an unknown script, used here as the neutral state
        // between runs.
        TTF_SetFontScriptName(font_, "Zzzz");
        TTF_SetFontDirection(font_, TTF_DIRECTION_LTR);
    }
    ScriptScope(const ScriptScope&) = delete;
    ScriptScope& operator=(const ScriptScope&) = delete;

  private:
    TTF_Font* font_;
};

int ShapedWidth(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    // TTF_SizeUTF8 returns 0 on success. Empty text and a failed measurement both count as width
    // 0.
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Font files by script, best first. DejaVu Sans covers Latin, Greek,
// Cyrillic and Hebrew; the scripts that are shaped have fonts of their own.
// For a bold primary font the bold files of a script come first.
std::vector<std::string> FallbackFiles(char32_t cp, bool bold) {
    struct Script {
        std::vector<std::string> bold;
        std::vector<std::string> regular;
    };
    static const Script kThaiFiles = {{"Loma-Bold.ttf", "NotoSansThai-Bold.ttf"},
                                 {"Loma.ttf", "NotoSansThai-Regular.ttf", "Garuda.ttf", "Waree.ttf"}};
    static const Script kDevanagariFiles = {{"NotoSansDevanagari-Bold.ttf"},
                                       {"Lohit-Devanagari.ttf", "NotoSansDevanagari-Regular.ttf"}};
    static const Script kBengaliFiles = {{"NotoSansBengali-Bold.ttf"},
                                    {"Lohit-Bengali.ttf", "NotoSansBengali-Regular.ttf"}};
    static const Script kArabicFiles = {
        {"NotoSansArabic-Bold.ttf"},
        {"NotoSansArabic-Regular.ttf", "NotoNaskhArabic-Regular.ttf", "DejaVuSans.ttf"}};
    static const Script kOtherFiles = {{"DejaVuSans-Bold.ttf"}, {"DejaVuSans.ttf", "NotoSans-Regular.ttf"}};
    const Script* script = &kOtherFiles;
    if (cp >= 0x0E00 && cp <= 0x0E7F) {
        script = &kThaiFiles;
    } else if (cp >= 0x0900 && cp <= 0x097F) {
        script = &kDevanagariFiles;
    } else if (cp >= 0x0980 && cp <= 0x09FF) {
        // Arabic digits are not shaped, but when the primary font lacks them they are still looked
        // up in the Arabic files.
        script = &kBengaliFiles;
    } else if (IsArabicLetter(cp) || IsArabicDigit(cp)) {
        script = &kArabicFiles;
    }
    // Regular files follow the bold ones, so a bold text falls back to a regular glyph when no
    // bold file has it.
    std::vector<std::string> files = bold ? script->bold : std::vector<std::string>();
    files.insert(files.end(), script->regular.begin(), script->regular.end());
    return files;
}

bool IsBold(TTF_Font* font) {
    const char* style = TTF_FontFaceStyleName(font);
    // A case-sensitive substring test, so "Bold Italic" and "SemiBold" count as bold too. The
    // style name may be null.
    return style != nullptr && std::string_view(style).find("Bold") != std::string_view::npos;
}

Image ToWhiteImage(SDL_Surface* surface) {
    // RGBA32 fixes the byte order in memory on any platform, which is why alpha can be read as the
    // fourth byte of a pixel below. The caller keeps ownership of the surface passed in; just the
    // converted copy is freed here.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) return {};
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, since SDL may pad them beyond width times 4.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            image.Set(x, y, {255, 255, 255, row[x * 4 + 3]});
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

// Straight-alpha "over" of a white glyph onto the white line image.
void BlendGlyph(Image& line, const Image& glyph, int left, int top) {
    for (int y = 0; y < glyph.Height(); ++y) {
        const int ly = top + y;
        if (ly < 0 || ly >= line.Height()) continue;
        for (int x = 0; x < glyph.Width(); ++x) {
            const int lx = left + x;
            if (lx < 0 || lx >= line.Width()) continue;
            const int source = glyph.At(x, y).a;
            if (source == 0) continue;
            const int below = line.At(lx, ly).a;
            // Adding 127 rounds the division to nearest. Source 128 over 128 gives 128 + 16383 /
            // 255 = 192; over a full 255 the sum is exactly 255, so the cast to a byte cannot
            // overflow.
            const int alpha = source + (below * (255 - source) + 127) / 255;
            line.Set(lx, ly, {255, 255, 255, static_cast<uint8_t>(alpha)});
        }
    }
}

}  // namespace

std::vector<std::string> FontLibrary::DefaultFontFolders() {
    return {"/usr/share/fonts", "/usr/local/share/fonts"};
}

FontLibrary::FontLibrary(std::vector<std::string> fontFolders) : folders_(std::move(fontFolders)) {
    // When this fails, OpenFace returns null for every file, and lines come out empty instead of
    // crashing.
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::Error(std::string("Cannot start the font engine: ") + TTF_GetError());
    // The interface face (Noto Sans, DejaVu Sans where it is missing), the
    // logo's display face and the icon font of the buttons' pictures.
    families_["Sans"] = {"NotoSans-Regular.ttf", "DejaVuSans.ttf"};
    families_["Sans Bold"] = {"NotoSans-Bold.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans.ttf"};
    families_["Display"] = {"NotoSansDisplay-Regular.ttf", "NotoSans-Regular.ttf", "DejaVuSans.ttf"};
    families_["Display Bold"] = {"NotoSansDisplay-Bold.ttf", "NotoSans-Bold.ttf",
                                 "DejaVuSans-Bold.ttf"};
    families_["Icons"] = {"fontawesome-webfont.ttf", "FontAwesome.otf"};
    families_["Icons Bold"] = families_["Icons"];
}

FontLibrary::~FontLibrary() {
    lines_.Clear();
    glyphs_.clear();
    // Fonts must be closed before TTF_Quit shuts the engine down. Entries may be null, because
    // files that failed to open are remembered in the map.
    for (auto& [key, face] : faces_) {
        if (face && face->font) TTF_CloseFont(face->font);
    }
    faces_.clear();
    if (ready_) TTF_Quit();
}

void FontLibrary::SetFamily(const std::string& family, std::vector<std::string> files) {
    families_[family] = std::move(files);
    // Finished lines are keyed by family name and would show the old font. Glyphs and runs are
    // keyed by face, which does not depend on the family, so they stay valid.
    lines_.Clear();
    ++generation_;
}

bool FontLibrary::HasFamily(const std::string& family) {
    auto found = families_.find(family);
    if (found == families_.end()) return false;
    // Opens the files at a sample size of 16 and leaves the faces in the cache. Unlike drawing,
    // this does not fall back to "Sans".
    return std::any_of(found->second.begin(), found->second.end(),
                       [this](const std::string& file) { return OpenFace(file, 16) != nullptr; });
}

std::string FontLibrary::FindFontFile(const std::string& name) {
    // Absolute paths skip the index and are not checked here; a wrong one shows up when the font
    // is opened.
    if (std::filesystem::path(name).is_absolute()) return name;
    if (!indexed_) {
        // The folders are walked once, on the first lookup by name, so fonts installed later are
        // not seen by this library.
        indexed_ = true;
        std::vector<std::filesystem::path> found;
        for (const std::string& folder : folders_) {
            // With an error code the iterator does not throw: a missing or unreadable folder ends
            // its own walk and the next folder is tried.
            std::error_code error;
            for (std::filesystem::recursive_directory_iterator it(folder, error), end;
                 !error && it != end; it.increment(error)) {
                if (it->is_regular_file(error)) found.push_back(it->path());
            }
        }
        // Sorted so that a name present twice always resolves to the same file.
        std::sort(found.begin(), found.end());
        for (const auto& path : found)
            filesByName_.emplace(path.filename().string(), path);
    }
    auto found = filesByName_.find(name);
    return found == filesByName_.end() ? std::string() : found->second;
}

FontLibrary::Face* FontLibrary::OpenFace(const std::string& file, int pixelSize) {
    if (!ready_) return nullptr;
    const std::string path = FindFontFile(file);
    if (path.empty()) return nullptr;
    // Keyed by the resolved path, so a bare name and the absolute path of the same file share one
    // face. Each pixel size is a font of its own.
    auto key = std::make_pair(path, pixelSize);
    if (auto found = faces_.find(key); found != faces_.end()) return found->second.get();
    std::unique_ptr<Face> face;
    if (TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize)) {
        TTF_SetFontHinting(font, TTF_HINTING_NORMAL);
        TTF_SetFontKerning(font, 1);
        face = std::make_unique<Face>(Face{font, TTF_FontAscent(font), TTF_FontHeight(font)});
    } else {
        Log::Warning("Cannot open font \"" + path + "\": " + TTF_GetError());
    }
    // A file that fails to open is remembered as such and not tried again.
    return (faces_[key] = std::move(face)).get();
}

FontLibrary::Face* FontLibrary::PrimaryFace(const FontKey& font) {
    // A size of 0 or less is raised to 1; Place applies the same limit so that fallback faces
    // match the primary one.
    const int size = std::max(font.pixelSize, 1);
    auto family = families_.find(font.family);
    if (family == families_.end()) {
        if (!warned_[font.family]) Log::Warning("Unknown font family \"" + font.family + "\"");
        warned_[font.family] = true;
        family = families_.find("Sans");
    }
    for (const std::string& file : family->second) {
        if (Face* face = OpenFace(file, size)) return face;
    }
    // A family none of whose files opens is drawn in "Sans" too.
    for (const std::string& file : families_["Sans"]) {
        if (Face* face = OpenFace(file, size)) return face;
    }
    // Last resort: the general fallback files, chosen by passing a Latin letter.
    for (const std::string& file : FallbackFiles(U'A', false)) {
        if (Face* face = OpenFace(file, size)) return face;
    }
    if (!warned_[""]) Log::Error("No usable font found; texts are left empty");
    warned_[""] = true;
    return nullptr;
}

FontLibrary::Face* FontLibrary::FaceFor(char32_t codePoint, Face* primary, int pixelSize) {
    // A shaped script takes the font made for it, even where the primary font
    // has glyphs of its own.
    if (!ShapedScript(codePoint) && TTF_GlyphIsProvided32(primary->font, codePoint)) {
        return primary;
    }
    for (const std::string& file : FallbackFiles(codePoint, IsBold(primary->font))) {
        Face* face = OpenFace(file, pixelSize);
        if (face && TTF_GlyphIsProvided32(face->font, codePoint)) return face;
    }
    // No face has the letter, so the primary one draws whatever it uses for missing glyphs. The
    // result is thus never null as long as primary is not.
    return primary;
}

std::shared_ptr<const FontLibrary::Glyph> FontLibrary::GlyphOf(Face* face, char32_t codePoint) {
    auto key = std::make_pair(static_cast<const Face*>(face), codePoint);
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    auto glyph = std::make_shared<Glyph>();
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(face->font, codePoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
        glyph->advance = advance;
        // Just an overhang to the left of the pen shifts the image: minX -2 gives left -2, while
        // minX 3 gives 0 because the gap is taken to be part of the image.
        glyph->left = std::min(minX, 0);
    }
    if (SDL_Surface* surface =
            TTF_RenderGlyph32_Blended(face->font, codePoint, SDL_Color{255, 255, 255, 255})) {
        glyph->image = ToWhiteImage(surface);
        SDL_FreeSurface(surface);
    }
    // Stored even when metrics or rendering failed; such a glyph has advance 0 or an empty image
    // and is not tried again.
    return glyphs_[key] = std::move(glyph);
}

std::shared_ptr<const FontLibrary::Glyph> FontLibrary::ShapedRun(Face* face,
                                                                 const RunScript& script,
                                                                 const std::string& run) {
    // Faces live as long as the library, so their address names them; the
    // script tag tells the direction too.
    const std::string key = std::to_string(reinterpret_cast<uintptr_t>(face)) + '\x1f' +
                            script.tag + '\x1f' + run;
    if (auto* cached = runs_.Find(key)) return *cached;
    auto glyph = std::make_shared<Glyph>();
    // Has to be in force before both the measurement and the rendering, so that the advance
    // belongs to the same shaping as the image.
    ScriptScope scope(face->font, script);
    glyph->advance = ShapedWidth(face->font, run);
    if (SDL_Surface* surface =
            TTF_RenderUTF8_Blended(face->font, run.c_str(), SDL_Color{255, 255, 255, 255})) {
        glyph->image = ToWhiteImage(surface);
        SDL_FreeSurface(surface);
    }
    return runs_.Put(key, std::move(glyph));
}

void FontLibrary::PlaceRun(Face* face, const RunScript& script, const std::u32string& run,
                           int& pen, TextLayout& layout, std::vector<Placed>& placed) {
    // A right-to-left run is shaped in logical order; the shaper sets it
    // from right to left.
    const std::u32string logical = script.rightToLeft ? LogicalOrder(run) : run;
    std::shared_ptr<const Glyph> shaped = ShapedRun(face, script, Utf8::Encode(logical));
    placed.push_back({shaped, face, pen});
    // A letter's place inside a shaped run comes from the width of the run up
    // to it, kept from going backwards where shaping reorders.
    std::vector<int> widths;  // widths[i]: the first i letters in logical order
    {
        // ShapedRun restored the neutral script on return, so measuring the prefixes needs a scope
        // of its own.
        ScriptScope scope(face->font, script);
        for (size_t i = 0; i <= logical.size(); ++i) {
            // The full width comes from the shaped run itself, so the letters' advances add up to
            // what is drawn. There is one more entry than there are letters.
            const int width = i == logical.size() ? std::max(shaped->advance, 0)
                                                  : ShapedWidth(face->font,
                                                                Utf8::Encode(logical.substr(0, i)));
            // Raw widths 0, 12, 10, 20 become 0, 12, 12, 20: the second letter gets advance 0
            // instead of a negative one.
            widths.push_back(std::max(width, widths.empty() ? 0 : widths.back()));
        }
    }
    const int total = widths.back();
    const std::vector<size_t> toLogical =
        script.rightToLeft ? VisualToLogical(run) : std::vector<size_t>();
    for (size_t v = 0; v < run.size(); ++v) {
        const size_t l = script.rightToLeft ? toLogical[v] : v;
        const int advance = widths[l + 1] - widths[l];
        // Right to left, a letter starts where the text after it ends. With widths 0, 10, 25, 40
        // and no marks, the leftmost letter is the logical last: it starts at 40 - 40 = 0 with
        // advance 15, the next at 15, and the rightmost at 30 with advance 10.
        const int start = script.rightToLeft ? total - widths[l + 1] : widths[l];
        layout.offsets.push_back(pen + start);
        layout.advances.push_back(advance);
    }
    pen += total;
}

std::vector<FontLibrary::Placed> FontLibrary::Place(const FontKey& font, std::string_view utf8,
                                                    TextLayout& layout) {
    std::vector<Placed> placed;
    Face* primary = PrimaryFace(font);
    // Without any font the layout is left untouched and nothing is placed.
    if (primary == nullptr) return placed;
    const int size = std::max(font.pixelSize, 1);
    int pen = 0;
    int ascent = primary->ascent;
    // Space above and below the baseline is tracked separately. A primary face of ascent 30 and
    // height 38 with a fallback of ascent 28 and height 40 needs 30 above and 12 below, so the
    // line is 42 high.
    int below = primary->height - primary->ascent;
    const Face* previousFace = nullptr;
    char32_t previous = 0;
    const std::vector<char32_t> text = DecodeUtf8(utf8);
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t cp = text[i];
        if (IsControl(cp)) {
            // Controls draw nothing but still get an entry, which keeps offsets and advances at
            // one per decoded letter.
            layout.offsets.push_back(pen);
            layout.advances.push_back(0);
            // Forgetting the previous face stops kerning across the gap.
            previousFace = nullptr;
            continue;
        }
        Face* face = FaceFor(cp, primary, size);
        ascent = std::max(ascent, face->ascent);
        below = std::max(below, face->height - face->ascent);
        if (const RunScript* script = ShapedScript(cp)) {
            std::u32string run(1, cp);
            // A run goes on while the script and the chosen face stay the same; joiners are taken
            // in whatever their face. Advancing i here consumes the letters, so the outer loop
            // resumes after the run.
            while (i + 1 < text.size() &&
                   (IsJoiner(text[i + 1]) || (ShapedScript(text[i + 1]) == script &&
                                              FaceFor(text[i + 1], primary, size) == face))) {
                run += text[++i];
            }
            PlaceRun(face, *script, run, pen, layout, placed);
            previousFace = nullptr;
            continue;
        }
        // Kerning pairs exist just within one font. It is added before the offset is stored, so
        // the letter's recorded position includes it.
        if (face == previousFace) pen += TTF_GetFontKerningSizeGlyphs32(face->font, previous, cp);
        std::shared_ptr<const Glyph> glyph = GlyphOf(face, cp);
        layout.offsets.push_back(pen);
        layout.advances.push_back(glyph->advance);
        pen += glyph->advance;
        // The pen has already moved on, so the advance is taken off again to get the glyph's
        // start.
        placed.push_back({std::move(glyph), face, pen - layout.advances.back()});
        previousFace = face;
        previous = cp;
    }
    layout.width = pen;
    layout.ascent = ascent;
    layout.height = ascent + below;
    return placed;
}

TextLayout FontLibrary::Measure(const FontKey& font, std::string_view utf8) {
    TextLayout layout;
    // The result is not cached, but the glyphs and runs drawn on the way are, so a later
    // RenderLine reuses them.
    Place(font, utf8, layout);
    return layout;
}

std::shared_ptr<const TextLine> FontLibrary::RenderLine(const FontKey& font,
                                                        std::string_view utf8) {
    const std::string key = TextCacheKey(font, utf8);
    if (auto* cached = lines_.Find(key)) return *cached;
    auto line = std::make_shared<TextLine>();
    const std::vector<Placed> placed = Place(font, utf8, line->layout);
    // The image spans at least the layout width and grows for glyphs that stick out. With width
    // 50, a first glyph at -2 and a last one ending at 53, it is 55 wide and originX is 2.
    int left = 0;
    int right = line->layout.width;
    for (const Placed& p : placed) {
        left = std::min(left, p.pen + p.glyph->left);
        right = std::max(right, p.pen + p.glyph->left + p.glyph->image.Width());
    }
    line->originX = -left;
    // Empty text has no width, so the line keeps its layout but gets no image.
    if (right > left && line->layout.height > 0) {
        line->image = Image(right - left, line->layout.height, {255, 255, 255, 0});
        for (const Placed& p : placed) {
            // Moves a face with a smaller ascent down to the common baseline: line ascent 30 and
            // face ascent 28 start the glyph at row 2.
            BlendGlyph(line->image, p.glyph->image, line->originX + p.pen + p.glyph->left,
                       line->layout.ascent - p.face->ascent);
        }
    }
    // The shared pointer lets callers go on using a line after it has left the cache.
    return lines_.Put(key, std::move(line));
}

}  // namespace engine
