#pragma once
// Game-wide arithmetic of languages, chapters and wallpapers, and the screen's
// background image.
//
// Language prefix: two lower-case letters and "_" ("de_"); the file stem is the
// prefix without "_" ("de"). The system language decides first; when it gives
// "us_", the phone's default locale (upper-cased) may pick one of a few more.
//
// Language change: RememberPlayLanguage() compares the language with the one
// of the last run ("last_play_language") and, when they differ, drops the
// found words, hints and found bonus words. The main scene calls it once at its
// start, after the level list is read and before the board restores a saved
// board (GetBonusFile() also calls it, as the bonus-word reader names the file).
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/engine/ObjectId.h"
#include "toolkit/singleton/SingleInstance.h"

class BackgroundControl : public SingleInstance<BackgroundControl> {
  public:
    static constexpr int MAX_BG_NUM = 70;
    static constexpr const char* LAST_PLAY_LANGUAGE = "last_play_language";

    std::string lastSeriesName;  // not used

    // True when the current language is written right to left and the game
    // plays its own content; set by every GetLanguagePrefix() call. A
    // right-to-left language without its own level file or interface texts
    // plays the English content, and so runs left to right.
    static inline bool is_ar_language = false;

    // The full-screen background image (an object with an interface image),
    // set in the scene; SetBackgrounImage shows the wallpaper on it.
    engine::ObjectId backgroundImage;

    void Awake() override;

    static std::string GetLanguagePrefix();
    static std::string GetLanguageCode();
    static bool IsRightToLeftPrefix(std::string_view prefix);
    // The language's own level file and interface texts are both shipped.
    static bool HasOwnContent(std::string_view prefix);
    static std::string LanguageStem();
    static std::string GetLevelsFile();
    // Also remembers the language (RememberPlayLanguage).
    static std::string GetBonusFile();
    static std::string GetSpecialFile();
    static std::string GetLanguageFile();
    // True when the language differs from the last run's (the resets then ran).
    static bool RememberPlayLanguage();

    static int bgIdxByLevel(int lvl);
    static bool IsChapterLastLevel(int lvl);
    static int ChapterLevels(int lvl);
    static int ChapterLevelPosition(int lvl);
    static engine::Color ColorByLevel(int lvl);
    // Dark texts on the wallpaper of the last played level.
    static bool useBlackColor();
    // "bg/wallpaper{index}" for the wallpaper of the last played level.
    static std::string WallpaperSpritePath();
    // The six hexadecimal digits and the dark-text flag of a wallpaper index.
    static const char* WallpaperColorHex(int index);
    static bool WallpaperHasDarkText(int index);

    void SetBackgrounImage();

  private:
    static int ApplyDeveloperWallpaper(int index);
};
