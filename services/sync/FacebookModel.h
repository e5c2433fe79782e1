#pragma once
// The player-data sync with the game's server (nothing to do with any social
// network): it reports the player record (PlayerRecord.h), scrambled
// (RecordScramble.h), as the query value of an HTTPS GET of
//   <sync host>/cgi-bin/cgi_quillform?info=<scrambled record>
// The sync host is the command line's --sync-host, else the "sync_host"
// setting, else a placeholder that does not answer. Plain http is accepted
// only to this machine; certificates are always checked.
//
// - The pull (PullData), once at start-up beside the configuration download:
//   the record with "type" "pull". A reply that arrives within 3 s of game
//   time with a 2xx status is unscrambled and parsed as a JSON object; its
//   "level", "coins" and "point" are read (lastPullReply) and none of them is
//   applied. A reply that cannot be unscrambled or parsed is ignored. Whatever
//   happens, the pull's `done` runs exactly once when it ends (the loading
//   screen counts it).
// - The update (SynchronizeData): the 1st, (X+1)th, (2X+1)th ... call of a run
//   sends the record with "type" "update", X being the configuration's
//   SyncEveryX (set to 3 when it is 0 or less); the reply is ignored. Coin
//   changes, entries into the play state and quitting call it.
// Each request runs as a routine of its own; several may be in flight. A
// request that runs out of time is aborted. Nothing is retried, and the player
// never hears of the sync.
//
// The record carries the player id: the address, the record and the id are
// never logged. The object survives scene loads and is the world's
// IPlayerDataSync while it exists.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Routine.h"
#include "platform/net/HttpClient.h"
#include "services/sync/PlayerRecord.h"
#include "state/sync/IPlayerDataSync.h"
#include "toolkit/singleton/SingleInstance.h"

class FacebookModel : public SingleInstance<FacebookModel>, public IPlayerDataSync {
  public:
    static constexpr const char* KEY_ID = PlayerRecord::kIdKey;
    static constexpr const char* KEY_COINS = PlayerRecord::kCoinsKey;
    // Settings key of the sync host ("https://host[:port]").
    static constexpr const char* kHostSettingKey = "sync_host";
    // A placeholder: nothing answers there.
    static constexpr const char* kDefaultHost = "https://sync.tessaly.invalid";
    static constexpr const char* kRequestPath = "/cgi-bin/cgi_quillform?info=";
    static constexpr int kDefaultSyncEveryX = 3;
    // No reply is anywhere near this size.
    static constexpr size_t kMaxReplyBytes = 64 * 1024;

    struct MyServerHttpResponse {
        bool Sucess = false;  // ended without error or time-out
        std::string Text;     // the body; only on success
    };

    // --- process-wide settings -----------------------------------------------------
    // The host from the command line; wins over the setting. Empty: none.
    static void SetHostOverride(std::string url);
    // A file of trusted certificates used instead of the system's (tests).
    static void SetTrustedCertificates(std::filesystem::path pemFile);
    // The sync host's base address (override, then setting, then placeholder).
    static std::string SyncHost();
    // The address of one request for the record's JSON text.
    static std::string RequestUrl(std::string_view recordJson);

    int sync_times = 0;  // SynchronizeData calls so far in this run
    // What the last pull's reply said, when it could be read.
    std::optional<PullReply> lastPullReply;

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

    void PullData(bool isFirstIn, std::function<void()> done) override;
    void SynchronizeData() override;

    static std::string Reverse(std::string_view s);

    // Requests on the wire (started, neither answered nor let go).
    size_t OpenRequests() const;

  private:
    engine::Routine PullDataRoutine(bool isFirstIn, std::function<void()> done);
    engine::Routine PullUserInfo(std::string userId, bool IsFirstIn);
    void GetUserInfo(const std::string& userId, const std::string& operatorType,
                     const std::string& loginAction);
    engine::Routine HttpGet(std::string url,
                            std::function<void(const MyServerHttpResponse&)> handler);
    void OnPullReply(const MyServerHttpResponse& response);

    std::string encrypt(std::string_view text) const;
    std::optional<std::string> decrypt(std::string_view text) const;

    std::unique_ptr<engine::HttpClient> client_;
};
