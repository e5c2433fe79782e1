#pragma once
// Developer keys, read every frame while the developer panel is on:
//   Q - saves a picture of the screen as "<id>_ScreenShot.png" in the
//       "ScreenShot" folder of the data folder (made when missing), with id
//       the stored "ScreenShotID" (0 at first), then stores id + 1;
//   T - reveals a word at random on the word-search board (the world's
//       IWordSearchReveal; nothing without that board).
#include <filesystem>

#include "platform/engine/Component.h"

class ScreenShot : public engine::Component {
  public:
    static constexpr const char* kFolder = "ScreenShot";

    void Update() override;

    // The file of screenshot `id` under `dataFolder`.
    static std::filesystem::path FileFor(const std::filesystem::path& dataFolder, int id);
    // Saves the next screenshot; false when there is no data folder or the
    // picture could not be written (the counter then stays).
    bool Save();
};
