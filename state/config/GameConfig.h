#pragma once
// The remote configuration: every tunable value of the game (GameConfigValues),
// fetched at start from the configuration server and parsed once per run.
//
// The fetch (TryFetchConfigFileWithInit, called once by the loading screen):
// an HTTPS GET of "/quillform.json" on the configuration host, limited to
// `timeout` seconds of game time. A reply with status 200 whose body is a JSON
// object replaces the saved copy "config_online.json" in the data folder
// (written whole: temporary file, sync, rename); any other outcome leaves the
// saved copy as it was. Then the configuration is parsed exactly once, from
// this run's download, the saved copy of an earlier run, or the built-in
// default "Data/vantle", in that order of preference; a copy that is not a
// JSON object is passed over. A reply that comes after the time limit is
// dropped: never written, never parsed.
//
// World services it reports to (each may be absent):
//   ILoadingProgress - the loading screen's counter: the fetch reports exactly
//                      once, from the download's end or the time limit,
//                      whichever comes first; the player-data pull reports when
//                      it has ended (at once when there is no sync).
//   IPlayerDataSync  - the player-data pull, started beside the download, with
//                      true on a first start (launch count below 2).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "state/config/GameConfigValues.h"
#include "toolkit/singleton/SingleInstance.h"

namespace engine {
struct HttpResponse;
}
class ConfigRequest;

class GameConfig : public SingleInstance<GameConfig>, public GameConfigValues {
  public:
    // Settings key of the configuration host ("https://host[:port]").
    static constexpr const char* kHostSettingKey = "config_host";
    static constexpr const char* kDefaultHost = "https://config.tessaly.game";
    static constexpr const char* kConfigPath = "/quillform.json";
    static constexpr const char* kOnlineFileName = "config_online.json";
    static constexpr const char* kBuiltInResource = "Data/vantle";
    static constexpr const char* kCountryCodeKey = "countryCode";

    // --- process-wide settings -----------------------------------------------------
    // The host from the command line; wins over the settings key. Empty: none.
    static void SetHostOverride(std::string url);
    // The folder of the saved copy (the game's data folder). Empty: no saved copy.
    static void SetDataFolder(std::filesystem::path folder);
    static const std::filesystem::path& DataFolder();

    // --- static fields ---------------------------------------------------------------
    static inline int LaunchHour = 0;  // local hour 0-23 when the object was created
    // The developer switch (the developer panel and keys, the developer
    // wallpaper): off for players; the command line or the environment turns it on.
    static inline bool TestMode = false;
    static inline int bgindex = -1;
    static inline float grid_alpha = 0.8f;
    static inline bool TimeOutFlag = false;  // not used
    static inline std::string privacy_policy_url = "https://www.tessaly.game/privacy";
    static inline std::string support_email = "support@tessaly.game";

    // --- state ---------------------------------------------------------------------------
    bool Ready = false;  // true once the configuration has been parsed
    bool downloadComplete = false;
    float timeout = 3;  // seconds of game time

    // --- events ----------------------------------------------------------------------------
    engine::Event<> onInitCompleted;
    engine::Event<> downloadCompleted;
    engine::Event<> downloadFailed;
    engine::Event<float> downloadProgress;  // never raised
    engine::Event<> callbaclAfterTimeOut;   // what the time limit runs (the parse)

    GameConfig();
    ~GameConfig() override;

    void Awake() override;
    void OnDestroy() override;

    // The fetch with the parse as its callback.
    void TryFetchConfigFileWithInit();
    // Starts the download, the time limit and the player-data pull; `callback`
    // runs once, when the download ends or the time limit strikes. A second
    // call is refused.
    void TryFetchConfigFileOnline(std::function<void()> callback);
    // Parses the configuration (getJsonString), sets Ready and raises
    // onInitCompleted. Runs once per object; later calls do nothing.
    void Init();
    // The configuration text the parse uses (see the top of this file).
    std::string getJsonString();

    bool isOnlineFileExist() const;
    // Empty when there is no data folder.
    std::filesystem::path onlineFilePath() const;
    // The address fetched: the host (override, then setting, then built-in)
    // followed by kConfigPath.
    static std::string ConfigUrl();

    // The time-limit handler, scheduled by name after `timeout` seconds.
    void StarTimeOutCountdown();

  private:
    engine::Routine DownloadConfig(std::function<void()> callback);
    void HandleDownloadResult(const engine::HttpResponse& response);
    void AddCompleteFlag();
    void StartPlayerDataPull();
    void RecordCountryCode();

    std::unique_ptr<ConfigRequest> request_;
    engine::RoutineId downloadRoutine_ = 0;
    std::string downloadedText_;  // this run's download, once accepted
    bool fetchStarted_ = false;
    bool timedOut_ = false;
    bool counted_ = false;
};
