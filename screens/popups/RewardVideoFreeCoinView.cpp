/*
 * Runs one opening of the video dialog, from the filled-in message to the closing. Two flags steer
 * it: didShowVideo allows one show per opening, and didClose blocks the ordinary close. Once a
 * show is requested, the way out runs through the hub's events, which lead to CloseAnyway directly
 * or after the coin flight. Both flags are reset on each enable because the same object is opened
 * repeatedly.
 */
#include "screens/popups/RewardVideoFreeCoinView.h"

#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/text/Format.h"
#include "screens/home/ScreenTexts.h"
#include "screens/labels/LabelKit.h"
#include "screens/popups/PopupKit.h"
#include "screens/root/UIViewController.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "services/ads/IAdPolicy.h"
#include "state/app/GUIEventHandler.h"
#include "state/coins/CoinFlight.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/ConfigAccess.h"
#include "toolkit/views/GUIShadowViewController.h"

namespace {

// The search resumes behind the inserted text, so a replacement that contains the searched text
// cannot loop: "a" to "aa" turns "ba" into "baa" and ends. An empty search text would match
// everywhere and is returned early.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

void RewardVideoFreeCoinView::Awake() {
    selfTranfsorm = transform();
}

void RewardVideoFreeCoinView::OnEnable() {
    if (!closeViewHandler) closeViewHandler = gameObject()->GetComponent<ICloseView>();
    didClose = false;
    didShowVideo = false;
    SetUpMessage();
    if (UIViewController::Instance)
        UIViewController::Instance->PushViewToPresendingStack(gameObject());
    if (GUIEventHandler* hub = GUIEventHandler::Instance) {
        hub->onRewardVideoCompleted.Add(this, [this] { PlayCoinAnimation(); });
        hub->onRewardVideoInterrupted.Add(this, [this] { CloseAnyway(); });
    }
}

// Undoes what OnEnable registered. The handlers capture this view, and without the removal each
// reopening would add another pair and one video would start several flights.
void RewardVideoFreeCoinView::OnDisable() {
    if (UIViewController::Instance)
        UIViewController::Instance->PopPresendingViewMatchObject(gameObject());
    if (GUIEventHandler* hub = GUIEventHandler::Instance) {
        hub->onRewardVideoCompleted.RemoveAll(this);
        hub->onRewardVideoInterrupted.RemoveAll(this);
    }
}

// Chooses the x by the number of digits, so that the icon moves right as the amount grows: 50
// gives -18, 250 gives 0 and 1500 gives 16. Zero, negative amounts and anything from 1000000 up
// give no position.
std::optional<float> RewardVideoFreeCoinView::CoinIconX(float coins) {
    if (coins <= 0 || coins >= 1000000) return std::nullopt;
    if (coins < 10) return -35.0f;
    if (coins < 100) return -18.0f;
    if (coins < 1000) return 0.0f;
    if (coins < 10000) return 16.0f;
    if (coins < 100000) return 33.0f;
    return 51.0f;
}

std::string RewardVideoFreeCoinView::Message(const std::string& text, float coins,
                                             bool rightToLeft) {
    const std::string amount = label_kit::Number(coins);
    if (!rightToLeft) return engine::Format(text, amount);
    // The text is shaped before the search, so the placeholder must be shaped in the same way to
    // be found in it. The amount goes in afterwards and is not shaped with the sentence.
    return ReplaceAll(screen_texts::Shaped(text), screen_texts::Shaped(kRtlPlaceholder), amount);
}

void RewardVideoFreeCoinView::SetUpMessage() {
    const float coins = ConfigAccess::Values().VideoRewardCoins;
    const auto text = screen_texts::Find(&InterfaceTexts::language_video_coins);
    // An absent text becomes an empty string, so the label is overwritten and does not keep an
    // earlier message.
    popup_kit::Write(world(), msg, Message(text.value_or(""), coins, BackgroundControl::is_ar_language));
    const auto watch = screen_texts::Find(&InterfaceTexts::language_watch);
    popup_kit::Write(world(), btntxt, screen_texts::Shaped(watch.value_or("")));
    if (const auto x = CoinIconX(coins)) {
        if (engine::Transform* icon = popup_kit::Rect(world(), coinRect))
            icon->SetAnchoredPosition({*x, kCoinIconY});
    }
}

void RewardVideoFreeCoinView::ShowVideo() {
    if (didShowVideo) return;
    IAdPolicy* ads = world().Find<IAdPolicy>();
    // Only a video that is ready starts a show, and only a show brings an
    // outcome that closes the dialog: without one it must stay closable.
    if (!ads || !ads->rewardVideoReady()) {
        engine::Log::Info("Reward:novideo");
        return;
    }
    // Both flags are set before the request, so an outcome reported during the call already finds
    // the ordinary close blocked and a second press ignored.
    didClose = true;
    didShowVideo = true;
    ads->TryShowRewardVideo();
}

// The close button and CloseView share this guarded path. The first call takes effect, and later
// ones return until the next enable resets didClose.
void RewardVideoFreeCoinView::close() {
    if (didClose) return;
    didClose = true;
    CloseThroughHandler();
}

void RewardVideoFreeCoinView::CloseThroughHandler() {
    if (closeViewHandler) {
        closeViewHandler->CloseView();
    } else {
        gameObject()->SetActive(false);
    }
}

void RewardVideoFreeCoinView::CloseView() {
    close();
}

// Does not test didClose, which ShowVideo has already set by the time an outcome arrives; with
// that test the dialog would stay open after its video.
void RewardVideoFreeCoinView::CloseAnyway() {
    engine::Log::Info("Reward:closedialog");
    didClose = true;
    CloseThroughHandler();
}

void RewardVideoFreeCoinView::PlayCoinAnimation() {
    engine::Log::Info("Reward:findcoin");
    engine::GameObject* target = world().FindWithTag(ApplicationSceneManager::kCoinTargetTag);
    CoinFlightSettings flight;  // 0.5 s, to opaque over 0.4 s and out over 0.1 s
    flight.parent = selfTranfsorm;
    flight.generatePlace = popup_kit::Rect(world(), coinGeneratePlace);
    flight.target = target ? target->transform() : nullptr;
    flight.coinTemplate = coinTemplate;
    CoinFlight::Play(flight);
    engine::Log::Info("Reward:endanim");
    // The flight is parented to this view, so the view has to stay up while it runs. The 0.75 s
    // wait is longer than the 0.5 s flight.
    Invoke("CloseAnyway", kCloseDelay, [this] { CloseAnyway(); });
}
