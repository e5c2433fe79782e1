/*
 * Exchanges the player's record with the sync server by GET requests that carry the scrambled JSON
 * in the address. Pull and update share one path: collect the record, build the address with
 * RequestUrl, run HttpGet as a coroutine. Awake creates the client that HttpGet dereferences, so
 * no request may start before it. A pull's reply ends up in lastPullReply, while an update's reply
 * is dropped.
 */
#include "services/sync/FacebookModel.h"

#include <exception>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/engine/ScopeExit.h"
#include "platform/engine/World.h"
#include "platform/net/PendingHttpGet.h"
#include "platform/net/SecureOrLoopbackUrl.h"
#include "platform/store/PlayerPrefs.h"
#include "services/sync/HttpUtil.h"
#include "services/sync/RecordScramble.h"
#include "state/config/GameConfig.h"
#include "state/progress/GameData.h"

namespace {

// The transfer's own limit: a little above the game's limit, which is
// measured on the game's clock and normally strikes first.
constexpr std::chrono::milliseconds kTransferLimit{3500};

// Kept outside the component so that both can be set before it exists. The host is read again for
// each address, but the certificate file only once, in Awake.
struct ProcessSettings {
    std::string hostOverride;
    std::filesystem::path trustedCertificates;
};

// Built on first use, so it does not depend on the order in which static objects are initialised.
ProcessSettings& Settings() {
    static ProcessSettings settings;
    return settings;
}

// The registration happens as a side effect of initialising this constant; a reset puts both
// settings back to empty.
const bool kResetRegistered = engine::ResetRegistry::Add("FacebookModel", [] { Settings() = {}; });

// Why a request failed, in words that hold nothing of the address.
std::string FailureReason(const engine::HttpResponse& response, bool finished) {
    // An unfinished request is sorted out first, because its response is not yet complete. After
    // that a status tells more than a timeout: 503 reads "the server answered 503".
    if (!finished) return "no answer in time";
    if (response.status >= 300) return "the server answered " + std::to_string(response.status);
    if (response.timedOut) return "no answer in time";
    return "no connection";
}

}  // namespace

void FacebookModel::SetHostOverride(std::string url) {
    (void)kResetRegistered;
    Settings().hostOverride = std::move(url);
}

void FacebookModel::SetTrustedCertificates(std::filesystem::path pemFile) {
    Settings().trustedCertificates = std::move(pemFile);
}

// The override wins over the stored setting, and that over the default. The second empty check
// catches a setting stored as an empty text.
std::string FacebookModel::SyncHost() {
    std::string host = Settings().hostOverride;
    if (host.empty()) host = engine::PlayerPrefs::GetString(kHostSettingKey, kDefaultHost);
    if (host.empty()) host = kDefaultHost;
    return engine::ServerBaseAddress(std::move(host));
}

std::string FacebookModel::RequestUrl(std::string_view recordJson) {
    return SyncHost() + kRequestPath + record_scramble::Scramble(recordJson);
}

std::string FacebookModel::Reverse(std::string_view s) {
    return record_scramble::Reverse(s);
}

std::string FacebookModel::encrypt(std::string_view text) const {
    return record_scramble::Scramble(text);
}

// Answers nothing when the text cannot be unscrambled; OnPullReply treats that like a reply that
// does not parse.
std::optional<std::string> FacebookModel::decrypt(std::string_view text) const {
    return record_scramble::Unscramble(text);
}

void FacebookModel::Awake() {
    SingleInstance<FacebookModel>::Awake();
    engine::HttpClientOptions options;
    // Read once: a certificate file set after this point does not reach the client.
    options.caFile = Settings().trustedCertificates.string();
    client_ = std::make_unique<engine::HttpClient>(options);
    world().Provide<IPlayerDataSync>(this);
    // Only warns; the client and the service stay in place, so callers of IPlayerDataSync need no
    // special case.
    if (!engine::IsSecureOrLoopbackUrl(SyncHost() + "/")) {
        engine::Log::Warning(
            "FacebookModel: the sync host is refused (https, or plain http to this machine "
            "only); nothing will be sent");
    }
}

void FacebookModel::OnDestroy() {
    // The routines (and with them every request) are gone by now.
    if (client_) client_->Shutdown();
    SingleInstance<FacebookModel>::OnDestroy();
}

// Counts as one more call of SynchronizeData, so quitting sends the record only when its turn has
// come.
void FacebookModel::OnApplicationQuit() {
    SynchronizeData();
}

size_t FacebookModel::OpenRequests() const {
    return client_ ? client_->OpenRequests() : 0;
}

// --- the pull ------------------------------------------------------------------------

void FacebookModel::PullData(bool isFirstIn, std::function<void()> done) {
    StartCoroutine(PullDataRoutine(isFirstIn, std::move(done)));
}

// Parameters are taken by value because the coroutine outlives the call that starts it; a
// reference to the caller's callback could dangle after the first suspension.
engine::Routine FacebookModel::PullDataRoutine(bool isFirstIn, std::function<void()> done) {
    // The loading screen counts the pull once, however it ends: answered,
    // failed, unreadable, or stopped by an error on the way.
    engine::ScopeExit countOnce(std::move(done));
    co_await PullUserInfo(GameData::GetDeviceId(), isFirstIn);
}

engine::Routine FacebookModel::PullUserInfo(std::string userId, bool IsFirstIn) {
    (void)IsFirstIn;  // carried along; the request is the same
    const std::string url = RequestUrl(PlayerRecord::Collect(userId, "pull").ToJson());
    co_await HttpGet(url, [this](const MyServerHttpResponse& response) { OnPullReply(response); });
}

void FacebookModel::OnPullReply(const MyServerHttpResponse& response) {
    // HttpGet has already logged a failure, so this stays quiet; lastPullReply keeps the value of
    // an earlier pull.
    if (!response.Sucess || response.Text.empty()) return;
    const std::optional<std::string> text = decrypt(response.Text);
    std::optional<PullReply> reply = text ? PullReply::Parse(*text) : std::nullopt;
    if (!reply) {
        engine::Log::Warning("FacebookModel: the pull's reply is unreadable; ignored");
        return;
    }
    // Read, and deliberately applied nowhere: the store stays as the game left it.
    lastPullReply = reply;
}

// --- the update ----------------------------------------------------------------------

void FacebookModel::SynchronizeData() {
    // Errors end here as warnings, so a failed update cannot disturb the caller, the quit handler
    // included.
    try {
        GameConfig* config = GameConfig::Instance;
        int every = config ? config->SyncEveryX : 0;
        if (every <= 0) {
            every = kDefaultSyncEveryX;
            // Writes the default back, so later readers of the configuration see the interval in
            // use.
            if (config) config->SyncEveryX = every;
        }
        // Counts calls, not requests. With an interval of 3 the calls numbered 0, 3 and 6 send, so
        // the first call does. The count rises before sending, so an update that throws waits for
        // the next turn and is not repeated at once.
        const int n = sync_times++;
        if (n % every != 0) return;
        GetUserInfo(GameData::GetDeviceId(), "update", "");
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("FacebookModel: the update was not sent: ") +
                             error.what());
    } catch (...) {
        engine::Log::Warning("FacebookModel: the update was not sent");
    }
}

// Starts the request and returns without waiting. The record is collected before the coroutine
// starts, so an error there reaches the caller directly.
void FacebookModel::GetUserInfo(const std::string& userId, const std::string& operatorType,
                                const std::string& loginAction) {
    (void)loginAction;
    const std::string url = RequestUrl(PlayerRecord::Collect(userId, operatorType).ToJson());
    StartCoroutine(HttpGet(url, [](const MyServerHttpResponse&) {}));
}

// --- one request -----------------------------------------------------------------------

engine::Routine FacebookModel::HttpGet(std::string url,
                                       std::function<void(const MyServerHttpResponse&)> handler) {
    engine::HttpRequest request;
    request.url = std::move(url);
    request.timeout = kTransferLimit;
    request.connectTimeout = kTransferLimit;
    request.maxBodyBytes = kMaxReplyBytes;
    auto get = std::make_unique<engine::PendingHttpGet>(*client_);
    get->Start(std::move(request));
    // Taken before the move: `get` is empty afterwards, and the order in which call arguments are
    // evaluated would not guarantee reading it in time. The callback relies on DoHttpRequest
    // keeping the request alive until the callback has returned.
    const engine::PendingHttpGet* pending = get.get();
    co_await Vantle::HttpUtil::DoHttpRequest(
        this, std::move(get), [pending, handler = std::move(handler)](bool success) {
            MyServerHttpResponse response;
            response.Sucess = success;
            // Text is filled only on success, but the handler is called either way and has to
            // check Sucess.
            if (success) {
                response.Text = pending->Response().body;
            } else {
                engine::Log::Info("FacebookModel: request failed (" +
                                  FailureReason(pending->Response(), pending->Finished()) + ")");
            }
            if (handler) handler(response);
        });
}
