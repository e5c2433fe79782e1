/*
 * Polls the developer keys and numbers the pictures through a counter kept in PlayerPrefs. Save
 * goes from data folder to screenshot folder to picture, and a failure at any of these ends it
 * before the counter is touched, so the next try uses the same number.
 */
#include "screens/developer/ScreenShot.h"

#include <string>

#include "board/marks/IWordSearchReveal.h"
#include "platform/device/Screen.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/UiRenderer.h"
#include "state/config/GameConfig.h"
#include "state/progress/GameData.h"

namespace {

const engine::Color kBackdrop{0.08f, 0.09f, 0.12f, 1};

}  // namespace

std::filesystem::path ScreenShot::FileFor(const std::filesystem::path& dataFolder, int id) {
    return dataFolder / kFolder / (std::to_string(id) + "_ScreenShot.png");
}

void ScreenShot::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Q)) Save();
    if (engine::Input::GetKeyDown(engine::KeyCode::T)) {
        if (IWordSearchReveal* grid = world().Find<IWordSearchReveal>()) grid->RandomRevealOneWord();
    }
}

bool ScreenShot::Save() {
    const std::filesystem::path& data = GameConfig::DataFolder();
    if (data.empty()) {
        engine::Log::Warning("ScreenShot: no data folder; the screenshot is not saved");
        return false;
    }
    // The error code converts to true only when it holds an error, so an existing or newly made
    // folder carries on below.
    if (const std::error_code error = engine::CreateFolderIfMissing(data / kFolder)) {
        engine::Log::Error("ScreenShot: cannot make " + (data / kFolder).string() + ": " +
                           error.message());
        return false;
    }
    const int id = engine::PlayerPrefs::GetInt(GameData::screenShotIdKey, 0);
    // With a stored id of 7 the picture becomes 7_ScreenShot.png, and 8 is stored once it has been
    // written.
    const std::filesystem::path file = FileFor(data, id);
    if (!engine::ui::RenderFrameToPng(world(), engine::Screen::width(), engine::Screen::height(),
                                      file.string(), kBackdrop)) {
        return false;
    }
    // Advancing the counter only after a successful write leaves no gaps in the numbering; storing
    // it keeps the next picture from reusing this file name.
    engine::PlayerPrefs::SetInt(GameData::screenShotIdKey, id + 1);
    engine::PlayerPrefs::Save();
    engine::Log::Info("Screenshot saved to " + file.string());
    return true;
}
