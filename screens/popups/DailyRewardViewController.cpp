/*
 * Draws the day's reward, stages its reveal and pays it once. Start gives the reward to the boxes
 * and listens to them; a pick leads through PickABox, openGiftBox and one of the two reveal
 * methods to ShowButton. Payment then comes from TakeReward, or from OnVideoOutcome after
 * WatchVideo, and granted_ keeps the two ways apart. Delayed steps look their objects up again by
 * id, because a box or a scene object may be gone by then.
 */
#include "screens/popups/DailyRewardViewController.h"

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/text/Format.h"
#include "platform/text/NumberText.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "screens/home/ScreenTexts.h"
#include "screens/popups/DailyRewardBox.h"
#include "screens/popups/PopupKit.h"
#include "screens/root/UIViewController.h"
#include "services/ads/IAdPolicy.h"
#include "state/app/GUIEventHandler.h"
#include "state/app/SoundManager.h"
#include "state/coins/CoinFlight.h"
#include "state/progress/ConfigAccess.h"
#include "state/progress/GameData.h"
#include "toolkit/curves/GUIBezierPathTool.h"

namespace tw = engine::tw;
using popup_kit::WhileAlive;

namespace {

constexpr const char* kCoins = "coins";

void PlaySound(const char* name) {
    if (SoundManager::Instance) SoundManager::Instance->PlayAudioEffect(name);
}

}  // namespace

// Gives null for an object that no longer exists, such as an abandoned box, as well as for one
// without the component; callers skip both.
DailyRewardBox* DailyRewardViewController::Box(engine::ObjectId id) const {
    engine::GameObject* object = world().Get(id);
    return object ? object->GetComponent<DailyRewardBox>() : nullptr;
}

void DailyRewardViewController::OnEnable() {
    if (UIViewController::Instance)
        UIViewController::Instance->PushViewToPresendingStack(gameObject());
    PlaySound("dailyreward");
}

void DailyRewardViewController::OnDisable() {
    // Once the popup is off, a late video outcome no longer reaches it.
    StopListeningToVideo();
    if (UIViewController::Instance) {
        UIViewController::Instance->PopPresendingViewMatchObject(gameObject());
    }
}

void DailyRewardViewController::Start() {
    if (ConfigAccess::Values().DailyReward.empty()) {
        engine::Log::Warning("DailyReward: the daily-reward table has no rows; no reward today");
        // Nothing was paid, but the flag makes TakeReward and WatchVideo refuse from here on.
        granted_ = true;
        DisableSelf();
        return;
    }
    calculateDailyReward();
    for (engine::ObjectId id : candicateBoxs) {
        DailyRewardBox* box = Box(id);
        if (!box) continue;
        box->onSelectSelfAsDailyReward.Add(this,
                                           [this](DailyRewardBox* picked) { PickABox(picked); });
        box->onOpenGiftBox.Add(this, [this] { openGiftBox(); });
        // The boxes get the same row, so the player's choice does not change the reward.
        box->reward = dailyReward;
    }
}

// Picks the first row whose running threshold is above r. Weights 1 and 3 give thresholds 250 and
// 1000: r = 249 picks row 0, while r = 250 and r = 999 pick row 1. A row of weight 0 adds nothing
// to the threshold and is passed over. An empty table gives a default item.
DailyRewardItem DailyRewardViewController::Draw(const std::vector<DailyRewardItem>& rows, int r) {
    if (rows.empty()) return {};
    float sum = 0;
    for (const DailyRewardItem& row : rows)
        sum += row.prob;
    float running = 0;
    for (const DailyRewardItem& row : rows) {
        running += row.prob;
        // All weights 0: 0 / 0 is not a number and never above the draw.
        const float threshold = 1000 * running / sum;
        if (threshold > static_cast<float>(r)) return row;
    }
    return rows.front();
}

void DailyRewardViewController::calculateDailyReward() {
    dailyReward = Draw(ConfigAccess::Values().DailyReward, engine::Random::Range(0, 1000));
}

// Swaps the message while it is invisible: it fades out in 0.3 s, then gets its new text and
// place. ShowRotateCoin fades it back in about 0.8 s after the pick (0.65 s until the box opens,
// then 0.15 s), so the change is not seen.
void DailyRewardViewController::PickABox(DailyRewardBox* box) {
    if (engine::ui::Text* msg = popup_kit::TextOf(world(), msgText)) {
        tw::DOFade(msg, 0.0f, 0.3f).OnComplete(WhileAlive(this, [](DailyRewardViewController& vc) {
            engine::ui::Text* text = popup_kit::TextOf(vc.world(), vc.msgText);
            if (!text) return;
            text->text = screen_texts::Shaped(
                screen_texts::Find(&InterfaceTexts::language_congratulation).value_or(""));
            text->transform()->SetAnchoredPosition({0, 200});
        }));
    }
    for (engine::ObjectId id : candicateBoxs) {
        DailyRewardBox* other = Box(id);
        // The picked box is left out because its own opening animation is running; it goes later
        // through FadeOutSelectedBox.
        if (other && other != box) other->Abandon();
    }
    // Kept as an id, not a pointer, so that a later lookup can tell whether the box still exists.
    selectedBoxs = box ? box->gameObject()->id() : engine::ObjectId{};
}

void DailyRewardViewController::openGiftBox() {
    AfterOpenGiftBox();
    PlaySound("openbox");
}

// Starts the reveal 0.15 s after the box opens and ends the particles at 0.5 s. A reward type
// other than "coins" takes the half-price path, here as in TakeReward.
void DailyRewardViewController::AfterOpenGiftBox() {
    for (engine::ObjectId id : particleObjects)
        popup_kit::Show(world(), id, true);
    if (dailyReward.type == kCoins) {
        Invoke("ShowRotateCoin", 0.15f, [this] { ShowRotateCoin(); });
    } else {
        Invoke("ShowHalfPriceObject", 0.15f, [this] { ShowHalfPriceObject(); });
    }
    Invoke("HideParticle", 0.5f, [this] { HideParticle(); });
}

// The box stays for 0.2 s beside the appearing reward and then fades for 0.3 s, so it is gone
// about 0.5 s after the reveal starts.
void DailyRewardViewController::FadeOutSelectedBox() {
    Invoke("FadeOut", 0.2f, [this] {
        if (DailyRewardBox* box = Box(selectedBoxs)) box->FadeOut();
    });
}

// The coin rises to 85 in 0.4 s, then settles at 0 while it scales to full size. The collect
// button appears at the top of the rise, without waiting for the coin to settle.
void DailyRewardViewController::ShowRotateCoin() {
    popup_kit::Write(world(), rewardText, engine::Format("+{0}", dailyReward.count));
    if (engine::ui::Text* msg = popup_kit::TextOf(world(), msgText)) tw::DOFade(msg, 1.0f, 0.5f);
    popup_kit::Show(world(), rotateCoinObject, true);
    if (engine::ui::CanvasGroup* group = popup_kit::GroupOf(world(), rotateCoinObject)) {
        tw::DOFade(group, 1.0f, 0.1f);
    }
    FadeOutSelectedBox();
    engine::Transform* rect = popup_kit::Rect(world(), rotateCoinObject);
    // The button normally follows the rise. Without a rect there is no rise, and the player would
    // be left with nothing to collect with.
    if (!rect) {
        ShowButton();
        return;
    }
    tw::DOAnchorPosY(rect, 85, 0.4f).OnComplete(WhileAlive(this, [](DailyRewardViewController& vc) {
        engine::Transform* coin = popup_kit::Rect(vc.world(), vc.rotateCoinObject);
        if (!coin) return;
        tw::DOAnchorPosY(coin, 0, 0.5f);
        tw::DOScale(coin, 1.0f, 0.5f);
        vc.ShowButton();
    }));
}

void DailyRewardViewController::ShowHalfPriceObject() {
    const float price = ConfigAccess::Values().HintRequiredCoins;
    // The two prices stand side by side: a hint price of 60 shows 30 and 60.
    popup_kit::Write(world(), halfPriceText, engine::NumberText::ToText(price * 0.5f));
    popup_kit::Write(world(), normalPriceText, engine::NumberText::ToText(price));
    popup_kit::Write(world(), halfPriceMessageText,
                     engine::Format("Half price hints for {0} minutes!", dailyReward.count));
    popup_kit::Show(world(), halfPriceObject, true);
    if (engine::Transform* rect = popup_kit::Rect(world(), halfPriceObject)) {
        tw::DOScale(rect, 1.0f, 0.5f);
    }
    FadeOutSelectedBox();
    engine::ui::CanvasGroup* group = popup_kit::GroupOf(world(), halfPriceObject);
    // As with the coin, a missing group means no fade to wait for, so the button is shown
    // directly.
    if (!group) {
        ShowButton();
        return;
    }
    tw::DOFade(group, 1.0f, 0.5f).OnComplete(WhileAlive(this, [](DailyRewardViewController& vc) {
        vc.ShowButton();
    }));
}

void DailyRewardViewController::HideParticle() {
    for (engine::ObjectId id : particleObjects)
        popup_kit::Show(world(), id, false);
}

// Ends both reveals: the video offer is withdrawn and the collect button takes its place.
void DailyRewardViewController::ShowButton() {
    popup_kit::Show(world(), WatchVideoBtnObject, false);
    popup_kit::Show(world(), CollectBtnRect, true);
    if (engine::Transform* rect = popup_kit::Rect(world(), CollectBtnRect)) {
        rect->SetAnchoredPosition({0, 60});
    }
}

// Pays the drawn reward and switches the popup off kDisableDelay later. The flags are set before
// anything is paid, so further taps during that second do nothing, and WatchVideo refuses as well.
void DailyRewardViewController::TakeReward() {
    if (didClickCollect || granted_) return;
    didClickCollect = true;
    granted_ = true;
    if (dailyReward.type == kCoins) {
        if (GameData::Instance) GameData::Instance->GetCoin(static_cast<float>(dailyReward.count));
        PlayCoinAnimation();
        AnimateParticle();
    } else {
        StartHalfPriceHint();
    }
    Invoke("DisableSelf", kDisableDelay, [this] { DisableSelf(); });
}

void DailyRewardViewController::StartHalfPriceHint() {
    // The reward counts minutes and the countdown is given 60 times that: a count of 30 starts it
    // at 1800.
    if (GameData::Instance) GameData::Instance->StartHalfPriceCountdown(dailyReward.count * 60);
}

// Checks that a video and the event hub are there before it claims the reward. When either is
// missing granted_ stays false, so TakeReward can still pay.
void DailyRewardViewController::WatchVideo() {
    if (didClickWatchVideo || granted_) return;
    didClickWatchVideo = true;
    IAdPolicy* ads = world().Find<IAdPolicy>();
    if (!ads || !ads->rewardVideoReady()) {
        engine::Log::Info("DailyReward: no rewarded video is ready");
        return;
    }
    GUIEventHandler* hub = GUIEventHandler::Instance;
    if (!hub) return;
    videoRequested_ = true;
    // Claimed before the video starts, so a tap on the collect button cannot pay the same reward a
    // second time.
    granted_ = true;
    listening_ = true;
    // The listeners are in place before the video is requested, so an outcome raised during that
    // call is heard too.
    hub->onRewardVideoCompleted.Add(this, [this] { OnVideoOutcome(true); });
    hub->onRewardVideoInterrupted.Add(this, [this] { OnVideoOutcome(false); });
    ads->TryShowRewardVideo();
}

// Pays after the video, on the first outcome only, since listening stops before the payment. With
// a count of 50 and VideoRewardCoins of 20, a completed video pays 2 * 50 - 20 = 80 here, which
// the 20 from the coin rules bring to 100; an interrupted one pays 50.
void DailyRewardViewController::OnVideoOutcome(bool completed) {
    if (!listening_) return;
    StopListeningToVideo();
    const float video = completed ? ConfigAccess::Values().VideoRewardCoins : 0;
    const float count = static_cast<float>(dailyReward.count);
    if (GameData::Instance) GameData::Instance->GetCoin(completed ? 2 * count - video : count);
    PlayCoinAnimation();
    AnimateParticle();
    Invoke("DisableSelf", kDisableDelay, [this] { DisableSelf(); });
}

// Called both on an outcome and from OnDisable; listening_ makes the second call do nothing. The
// flag is cleared even when the hub is already gone.
void DailyRewardViewController::StopListeningToVideo() {
    if (!listening_) return;
    listening_ = false;
    if (GUIEventHandler* hub = GUIEventHandler::Instance) {
        hub->onRewardVideoCompleted.RemoveAll(this);
        hub->onRewardVideoInterrupted.RemoveAll(this);
    }
}

void DailyRewardViewController::PlayCoinAnimation() {
    // The flight takes the same duration as the particle in AnimateParticle, so the two run to one
    // setting.
    CoinFlightSettings flight = CoinFlightSettings::Reference(duration);
    flight.parent = transform();
    flight.generatePlace = popup_kit::Rect(world(), coinGeneratePlace);
    flight.target = popup_kit::Rect(world(), coinTarget);
    flight.coinTemplate = coinTemplate;
    CoinFlight::Play(flight);
}

// Sends the particle along a curve from where it stands to the coin target, then hides it and
// returns it to its parent's origin, ready for another run. A missing particle or target leaves
// the flight out.
void DailyRewardViewController::AnimateParticle() {
    engine::GameObject* particle = popup_kit::Object(world(), coinParticle);
    engine::Transform* target = popup_kit::Rect(world(), coinTarget);
    if (!particle || !target) return;
    particle->SetActive(true);
    const engine::Vector3 start = particle->transform()->position();
    const engine::Vector3 end = target->position();
    const engine::Vector3 control =
        CoinFlight::ControlPoint(start, end, CoinCurveShape::TowardLowCorner, 0.6f);
    std::vector<engine::Vector3> points =
        GUIBezierPathTool::bezierPathForPoints({start, control, end}, 5);
    // Without curve points the path is just the target, so the particle goes straight there.
    if (points.empty()) points = {end};
    tw::DOPath(particle->transform(), points, duration)
        .OnComplete(WhileAlive(this, [](DailyRewardViewController& vc) {
            engine::GameObject* p = popup_kit::Object(vc.world(), vc.coinParticle);
            if (!p) return;
            p->SetActive(false);
            p->transform()->SetLocalPosition(engine::Vector3::zero());
        }));
}

// Plays the coin effects alone; no coins are added here.
void DailyRewardViewController::PlayGetCoinAnimation() {
    PlayCoinAnimation();
    AnimateParticle();
}

// Keeps the object, unlike CloseView, which destroys it; OnDisable then takes the popup off the
// stack.
void DailyRewardViewController::DisableSelf() {
    gameObject()->SetActive(false);
}

void DailyRewardViewController::CloseView() {
    world().Destroy(gameObject());
}
