/*
 * Takes the configuration from download to parsed values. A time limit and a download coroutine
 * race: the download's end cancels the timer, and the timer stops the coroutine, so one of the two
 * runs the callback, which for the loading screen is Init. Init parses whatever getJsonString
 * picks, so an accepted reply has to be stored before the callback runs. Boolean flags keep the
 * fetch, the loading report and the parse from happening twice.
 */
#include "state/config/GameConfig.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "platform/engine/DateTime.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/net/SecureOrLoopbackUrl.h"
#include "platform/res/Resources.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/NumberText.h"
#include "state/config/ConfigRequest.h"
#include "state/config/GameConfigParser.h"
#include "state/config/ILoadingProgress.h"
#include "state/config/SavedConfigFile.h"
#include "state/progress/GameData.h"
#include "state/sync/IPlayerDataSync.h"

namespace {

constexpr const char* kTimeLimitName = "StarTimeOutCountdown";
constexpr float kParseDelay = 0.1f;
constexpr size_t kLoggedConfigLimit = 4000;

struct ProcessSettings {
    std::string hostOverride;
    std::filesystem::path dataFolder;
};

// Built on first use, so a call made during static initialisation already finds it constructed.
ProcessSettings& Settings() {
    static ProcessSettings settings;
    return settings;
}

// The values repeat the initialisers in the class and must change together with them. The host
// override and the data folder are cleared too, so both have to be set again after a reset.
void ResetStatics() {
    Settings() = {};
    GameConfig::LaunchHour = 0;
    GameConfig::TestMode = false;
    GameConfig::bgindex = -1;
    GameConfig::grid_alpha = 0.8f;
    GameConfig::TimeOutFlag = false;
    GameConfig::privacy_policy_url = "https://www.tessaly.game/privacy";
}

const bool kResetRegistered = engine::ResetRegistry::Add("GameConfig", ResetStatics);

// Only a plain 200 counts; other success codes such as 204 are failures, and so is a status line
// without "200" in it.
bool IsSuccess(const engine::HttpResponse& response) {
    return response.Ok() && response.status == 200 &&
           response.statusLine.find("200") != std::string::npos;
}

std::string ForLog(const nlohmann::json& object) {
    std::string text = object.dump();
    // Shortens the log line only: 5000 bytes become the first 4000 and "...", while the parsed
    // object stays whole.
    if (text.size() > kLoggedConfigLimit) text = text.substr(0, kLoggedConfigLimit) + "...";
    return text;
}

}  // namespace

GameConfig::GameConfig() = default;
GameConfig::~GameConfig() = default;

void GameConfig::SetHostOverride(std::string url) {
    (void)kResetRegistered;
    Settings().hostOverride = std::move(url);
}

void GameConfig::SetDataFolder(std::filesystem::path folder) {
    Settings().dataFolder = std::move(folder);
}

const std::filesystem::path& GameConfig::DataFolder() {
    return Settings().dataFolder;
}

std::string GameConfig::ConfigUrl() {
    std::string host = Settings().hostOverride;
    if (host.empty()) host = engine::PlayerPrefs::GetString(kHostSettingKey, kDefaultHost);
    // The default given to GetString covers a missing key; this covers a key stored with an empty
    // text.
    if (host.empty()) host = kDefaultHost;
    return engine::ServerBaseAddress(std::move(host)) + kConfigPath;
}

void GameConfig::Awake() {
    engine::Application::targetFrameRate = 60;
    SingleInstance<GameConfig>::Awake();
    LaunchHour = engine::Clock::Now().Hour();
    RecordCountryCode();
}

void GameConfig::OnDestroy() {
    request_.reset();
    SingleInstance<GameConfig>::OnDestroy();
}

void GameConfig::RecordCountryCode() {
    // The first code stored is kept. A code that is not two characters long is not stored, so the
    // next start tries again.
    if (engine::PlayerPrefs::HasKey(kCountryCodeKey)) return;
    const std::string code = GameData::GetISOCountryCode();
    if (code.size() != 2) return;
    engine::PlayerPrefs::SetString(kCountryCodeKey, code);
}

// --- the fetch -------------------------------------------------------------------

void GameConfig::TryFetchConfigFileWithInit() {
    TryFetchConfigFileOnline([this] { Init(); });
}

void GameConfig::TryFetchConfigFileOnline(std::function<void()> callback) {
    if (fetchStarted_) {
        engine::Log::Warning("GameConfig: the configuration is fetched once per start");
        return;
    }
    fetchStarted_ = true;
    // The timer's event gets a copy of the callback, because the original is moved into the
    // coroutine below. The timer is also set first, so that CancelInvoke can find it however early
    // the download ends.
    callbaclAfterTimeOut.Add(this, callback);
    Invoke(kTimeLimitName, timeout, [this] { StarTimeOutCountdown(); });
    downloadRoutine_ = StartCoroutine(DownloadConfig(std::move(callback)));
    StartPlayerDataPull();
}

void GameConfig::StartPlayerDataPull() {
    // The pull's end reaches the counter of the loading screen then present.
    auto done = [] {
        // Captures nothing and looks up the world when it runs, so the pull may end after this
        // object is gone.
        engine::World* w = engine::World::Current();
        ILoadingProgress* loading = w ? w->Find<ILoadingProgress>() : nullptr;
        if (loading) loading->AddLoadingCompleteFlag(LoadingStep::PlayerData);
    };
    IPlayerDataSync* sync = world().Find<IPlayerDataSync>();
    if (!sync) {
        done();
        return;
    }
    sync->PullData(GameData::GetGameOpenCount() < 2, std::move(done));
}

engine::Routine GameConfig::DownloadConfig(std::function<void()> callback) {
    const std::string url = ConfigUrl();
    const engine::UrlVerdict verdict = engine::CheckSecureOrLoopbackUrl(url);
    if (!verdict.allowed) {
        engine::Log::Error("GameConfig: refused configuration address " + url + ": " +
                           verdict.error);
    }
    engine::Log::Info("GameConfig: fetching " + url);
    request_ = std::make_unique<ConfigRequest>();
    request_->Start(url);
    // The flag is tested first because the time limit resets request_, which must not be
    // dereferenced after that.
    co_await engine::WaitUntil([this] { return timedOut_ || request_->Finished(); });
    // The time-limit handler has run the callback and counted the step itself.
    if (timedOut_) co_return;

    // Means that the transfer has ended, not that it succeeded: a failed one sets it too, and
    // still goes on to the callback, which then parses the saved or built-in text.
    downloadComplete = true;
    CancelInvoke(kTimeLimitName);
    const std::optional<engine::HttpResponse> response = request_->TakeResponse();
    request_.reset();
    HandleDownloadResult(response.value_or(engine::HttpResponse{}));

    co_await engine::WaitForSeconds(kParseDelay);
    // Runs before the step is counted, so with Init as the callback the values are ready when the
    // loading screen hears of it.
    if (callback) callback();
    AddCompleteFlag();
}

void GameConfig::HandleDownloadResult(const engine::HttpResponse& response) {
    if (!IsSuccess(response)) {
        engine::Log::Warning("GameConfig: download failed (" +
                             (response.error.empty() ? response.statusLine : response.error) +
                             "); the saved copy stays");
        downloadFailed.Raise();
        return;
    }
    if (!GameConfigParser::IsConfigObject(response.body)) {
        engine::Log::Warning(
            "GameConfig: the server's answer is not a JSON object; the saved "
            "copy stays");
        downloadFailed.Raise();
        return;
    }
    // Kept in memory before the write, so a failed write costs only the copy for later runs: this
    // run still parses the new text and downloadCompleted is still raised.
    downloadedText_ = response.body;
    std::string error;
    if (!SavedConfigFile(onlineFilePath()).Write(response.body, &error)) {
        engine::Log::Error("GameConfig: could not save the configuration: " + error);
    }
    downloadCompleted.Raise();
}

void GameConfig::StarTimeOutCountdown() {
    // Does its work only while the download is open. The coroutine is stopped before the request
    // is dropped, because its wait condition uses the request.
    if (!downloadComplete && !timedOut_) {
        timedOut_ = true;
        StopCoroutine(downloadRoutine_);
        request_.reset();  // cancels the transfer: a late answer is never seen
        engine::Log::Warning("GameConfig: no configuration within " +
                             engine::NumberText::ToText(timeout) + " s; the download is abandoned");
        downloadFailed.Raise();
        callbaclAfterTimeOut.Raise();
    }
    AddCompleteFlag();
}

void GameConfig::AddCompleteFlag() {
    // Both the download's end and the time limit come here; the first to arrive uses up the
    // report, even when no loading screen is there to receive it.
    if (counted_) return;
    counted_ = true;
    if (auto* loading = world().Find<ILoadingProgress>()) {
        loading->AddLoadingCompleteFlag(LoadingStep::Configuration);
    }
}

// --- the parse ----------------------------------------------------------------------

std::filesystem::path GameConfig::onlineFilePath() const {
    const std::filesystem::path& folder = DataFolder();
    // Without this check the bare file name would be a path relative to the working directory.
    if (folder.empty()) return {};
    return folder / kOnlineFileName;
}

bool GameConfig::isOnlineFileExist() const {
    return SavedConfigFile(onlineFilePath()).Exists();
}

std::string GameConfig::getJsonString() {
    // Needs no second check, since HandleDownloadResult stores only a body that passed
    // IsConfigObject. The saved copy is checked again, as the file may have changed since it was
    // written.
    if (!downloadedText_.empty()) return downloadedText_;
    if (std::optional<std::string> saved = SavedConfigFile(onlineFilePath()).Read()) {
        if (GameConfigParser::IsConfigObject(*saved)) return *saved;
        engine::Log::Warning("GameConfig: the saved configuration " + onlineFilePath().string() +
                             " is damaged; using the built-in default");
    }
    return engine::Resources::LoadText(kBuiltInResource).value_or("");
}

void GameConfig::Init() {
    if (Ready) return;
    std::optional<nlohmann::json> object = GameConfigParser::ParseObject(getJsonString());
    if (!object) {
        engine::Log::Error("GameConfig: the built-in configuration " +
                           std::string(kBuiltInResource) +
                           " is missing or damaged; every value takes its default");
        // An empty object lets Apply and the steps after it run as usual, so onInitCompleted is
        // raised even with no usable text.
        object = nlohmann::json::object();
    }
    GameConfigParser::Apply(*object, *this);
    engine::Log::Info("GameConfig: " + ForLog(*object));
    // Set after Apply and before the event, so listeners find Ready true and the values filled in.
    Ready = true;
    onInitCompleted.Raise();
}
