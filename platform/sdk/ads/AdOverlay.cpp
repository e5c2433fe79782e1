/*
 * Draws the network's ads as placeholder UI and sends the player's close back. Each surface call
 * goes through OnMainThread, so the canvases and the state about them are changed on the main
 * thread. Presenting an ad records its show id, object ids and closing time; Update then refits it
 * and refreshes the countdown until a dismissal with the same id clears them. The countdown is
 * display only: neither its end nor a click removes the ad here, since a click just asks the
 * network to close and DismissFullScreen takes the ad down.
 */
#include "platform/sdk/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/device/Screen.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainThreadInbox.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine::ads {
namespace {

constexpr Color kBackdrop{0.06f, 0.07f, 0.12f, 1};
constexpr Color kAccent{0.98f, 0.78f, 0.18f, 1};
constexpr Color kBannerColor{0.93f, 0.93f, 0.90f, 1};
constexpr Color kBannerText{0.15f, 0.15f, 0.18f, 1};

GameObject* Canvas(World& world, const std::string& name, Transform* parent, int sortingOrder) {
    GameObject* object = world.CreateUIObject(name, parent);
    auto* canvas = object->AddComponent<ui::Canvas>();
    canvas->sortingOrder = sortingOrder;
    object->AddComponent<ui::CanvasScaler>();
    object->AddComponent<ui::GraphicRaycaster>();
    return object;
}

GameObject* Rect(GameObject* parent, const std::string& name, Vector2 anchorMin,
                 Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
    GameObject* object = parent->world().CreateUIObject(name, parent->transform());
    Transform* t = object->transform();
    t->SetAnchors(anchorMin, anchorMax);
    t->SetPivot(pivot);
    t->SetSizeDelta(size);
    t->SetAnchoredPosition(position);
    return object;
}

ui::Text* Label(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                const std::string& text, int fontSize, Color color) {
    // Anchors and pivot are all at the centre, so position is the offset of the label's centre
    // from the parent's centre.
    GameObject* object =
        Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* label = object->AddComponent<ui::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = ui::TextAnchor::MiddleCenter;
    // Keeps the text out of hit testing, so that a click on it reaches the backdrop's button
    // behind it.
    label->raycastTarget = false;
    return label;
}

std::string CountdownText(AdKind kind, int seconds) {
    const std::string n = std::to_string(seconds);
    if (kind == AdKind::Rewarded) {
        return "Reward in " + n + " s - click to skip (no reward)";
    }
    return "Closes in " + n + " s - click anywhere to close";
}

}  // namespace

AdOverlay* AdOverlay::Install(World& world, AdNetwork& network) {
    GameObject* object = world.CreateGameObject(kObjectName);
    world.DontDestroyOnLoad(object);
    auto* overlay = object->AddComponent<AdOverlay>();
    overlay->link_ = network.AttachSurface(overlay);
    return overlay;
}

void AdOverlay::Awake() {
    inbox_ = MainThreadInbox::Over(world().dispatcher());
    // Awake has to run on the world's main thread: OnMainThread compares against this id to decide
    // whether to run an action at once or post it.
    mainThread_ = std::this_thread::get_id();
}

void AdOverlay::OnDestroy() {
    // The link goes before the inbox closes, so the overlay gives up its attachment to the network
    // while the inbox can still take calls.
    link_.reset();
    if (inbox_) inbox_->Close();
}

void AdOverlay::OnMainThread(std::function<void(AdOverlay&)> action) {
    if (std::this_thread::get_id() == mainThread_) {
        if (!world().tearingDown()) action(*this);
        return;
    }
    if (!inbox_) return;
    World* w = &world();
    // The overlay may be gone when the posted action runs, so the closure carries its serial
    // instead of this and looks it up again. If the lookup fails, or the world is being torn down,
    // the action is dropped.
    inbox_->Post([w, serial = serial(), action = std::move(action)] {
        auto* self = w->ResolveComponent<AdOverlay>(serial);
        if (self && !w->tearingDown()) action(*self);
    });
}

// --- full-screen ads ---------------------------------------------------------------------------

void AdOverlay::PresentFullScreen(const FullScreenAd& ad) {
    // The ad is captured by value because a posted action can run after the caller's reference has
    // ended.
    OnMainThread([ad](AdOverlay& self) {
        self.world().SetPaused(true);
        self.BuildFullScreen(ad);
    });
}

void AdOverlay::DismissFullScreen(uint64_t showId) {
    OnMainThread([showId](AdOverlay& self) {
        // A dismissal for another show is ignored: with show 8 up, a late dismissal of 7 neither
        // removes the ad nor resumes the game. Repeating 8 does nothing either, as showId_ is 0 by
        // then.
        if (self.showId_ != showId) return;
        if (GameObject* up = self.world().Get(self.fullScreen_)) self.world().Destroy(up);
        self.fullScreen_ = {};
        self.countdown_ = {};
        self.showId_ = 0;
        self.world().SetPaused(false);
    });
}

void AdOverlay::CloseFullScreen() {
    if (showId_ != 0 && link_) link_->Close(showId_);
}

void AdOverlay::BuildFullScreen(const FullScreenAd& ad) {
    // A new ad may arrive before the old one is dismissed; removing the old canvas keeps the two
    // from stacking.
    if (GameObject* old = world().Get(fullScreen_)) world().Destroy(old);
    const bool rewarded = ad.kind == AdKind::Rewarded;
    GameObject* root = Canvas(world(), rewarded ? "RewardedVideo" : "Interstitial", transform(),
                              kSortingOrder);
    // Corner-to-corner anchors with a zero size delta stretch the backdrop over the whole canvas,
    // which makes its button catch a click anywhere.
    GameObject* backdrop = Rect(root, "Backdrop", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* image = backdrop->AddComponent<ui::Image>();
    image->color = kBackdrop;
    auto* button = backdrop->AddComponent<ui::Button>();
    button->transition = ui::Transition::None;
    button->onClick.Add(this, [this] { CloseFullScreen(); });
    Label(backdrop, "Badge", {0, 560}, {300, 120}, "AD", 96, kAccent);
    Label(backdrop, "Title", {0, 360}, {1000, 140}, rewarded ? "TEST REWARDED VIDEO" : "TEST AD",
          80, Color::white());
    Label(backdrop, "Subtitle", {0, 200}, {1000, 100}, "Simulated ad network - not a real ad", 44,
          Color::white());
    Label(backdrop, "Unit", {0, 100}, {1000, 80}, ad.adUnitId, 32, {0.7f, 0.72f, 0.8f, 1});
    ui::Text* countdown = Label(backdrop, "Countdown", {0, -200}, {1000, 100},
                                CountdownText(ad.kind, static_cast<int>(std::ceil(ad.seconds))),
                                40, kAccent);
    fullScreen_ = root->id();
    // Finds the canvas through fullScreen_, so that id must be set first.
    FitFullScreen();
    countdown_ = countdown->gameObject()->id();
    showId_ = ad.showId;
    kind_ = ad.kind;
    // Uses the unscaled clock that UpdateCountdown reads too: a 4 second ad presented at 100
    // closes at 104.
    closesAt_ = world().time().unscaledTime + ad.seconds;
    // No countdown value is negative, so -1 makes the next UpdateCountdown write its text.
    shownSeconds_ = -1;
}

// The placeholder's design (1080 x 1920) fits the screen: it follows the
// width on screens narrower than it, else the height.
void AdOverlay::FitFullScreen() {
    GameObject* root = world().Get(fullScreen_);
    auto* scaler = root ? root->GetComponent<ui::CanvasScaler>() : nullptr;
    if (!scaler) return;
    // Compares width/height with 1080/1920 by cross-multiplying, which avoids a division. A 1080 x
    // 2400 screen gives 2073600 < 2592000, so it is narrow and follows the width; 1920 x 1080
    // gives 3686400 < 1166400, which is false, so it follows the height.
    const bool narrow = Screen::width() * 1920 < Screen::height() * 1080;
    const float match = narrow ? 0.0f : 1.0f;
    if (scaler->matchWidthOrHeight() != match) scaler->SetMatchWidthOrHeight(match);
}

void AdOverlay::UpdateCountdown() {
    GameObject* object = world().Get(countdown_);
    if (!object) return;
    const double left = std::max(0.0, closesAt_ - world().time().unscaledTime);
    // Rounds up, so 3.2 seconds left reads as 4, and 0 appears only once the time is up. The text
    // is rewritten only when this whole number changes.
    const int seconds = static_cast<int>(std::ceil(left));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    if (auto* text = object->GetComponent<ui::Text>()) text->text = CountdownText(kind_, seconds);
}

// --- banner ------------------------------------------------------------------------------------------

void AdOverlay::ShowBanner(const BannerAd& banner) {
    OnMainThread([banner](AdOverlay& self) { self.BuildBanner(banner); });
}

void AdOverlay::HideBanner(uint64_t id) {
    OnMainThread([id](AdOverlay& self) {
        // As with full-screen ads, a request that names another banner leaves the current one up.
        if (self.bannerId_ != id) return;
        if (GameObject* up = self.world().Get(self.bannerCanvas_)) self.world().Destroy(up);
        self.bannerCanvas_ = {};
        self.bannerStrip_ = {};
        self.bannerId_ = 0;
    });
}

void AdOverlay::BuildBanner(const BannerAd& banner) {
    banner_ = banner;
    bannerId_ = banner.id;
    // A canvas that is already up is reused, so a repeated ShowBanner just takes over the new id,
    // size and position and lays the strip out again.
    if (!world().Get(bannerCanvas_)) {
        // One below the full-screen order, so a full-screen ad covers the banner.
        GameObject* root = Canvas(world(), "Banner", transform(), kSortingOrder - 1);
        // Screen pixels: the banner's size is the SDK's, not the game's design.
        root->GetComponent<ui::CanvasScaler>()->SetUiScaleMode(ui::ScaleMode::ConstantPixelSize);
        GameObject* strip = Rect(root, "Strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 50});
        strip->AddComponent<ui::Image>()->color = kBannerColor;
        // The empty caption and the sizes given here are provisional: the anchors below stretch
        // the label over the strip, and LayoutBanner sets the text, font size and strip size.
        auto* label = Label(strip, "Label", {0, 0}, {0, 0}, "", 20, kBannerText);
        label->transform()->SetAnchors({0, 0}, {1, 1});
        bannerCanvas_ = root->id();
        bannerStrip_ = strip->id();
    }
    LayoutBanner();
}

float AdOverlay::bannerHeightPixels() const {
    if (bannerId_ == 0) return 0;
    // One unit is one pixel at 160 dpi, so a height of 50 becomes 100 pixels at 320 dpi.
    return static_cast<float>(banner_.size.height) * Screen::dpi() / 160.0f;
}

void AdOverlay::LayoutBanner() {
    GameObject* strip = world().Get(bannerStrip_);
    if (!strip) return;
    const float density = Screen::dpi() / 160.0f;
    const float height = bannerHeightPixels();
    const bool top = banner_.position == AdPosition::Top;
    // Serves as both anchor and pivot, so the strip lies against the edge from the inside: at 1 it
    // hangs down from the top, at 0 it rises from the bottom.
    const float y = top ? 1.0f : 0.0f;
    Transform* t = strip->transform();
    if (banner_.size.width == AdSize::kFullWidth) {
        t->SetAnchors({0, y}, {1, y});
        t->SetSizeDelta({0, height});
    } else {
        t->SetAnchors({0.5f, y}, {0.5f, y});
        t->SetSizeDelta({banner_.size.width * density, height});
    }
    t->SetPivot({0.5f, y});
    t->SetAnchoredPosition({0, 0});
    if (Transform* label = t->Find("Label")) {
        auto* text = label->gameObject()->GetComponent<ui::Text>();
        // The caption fits the strip's height and its width.
        const float width = t->rect().width;
        // A 320 x 50 banner at 320 dpi is 640 x 100 pixels: the height allows 36 and the width
        // 26.67, so the size is 26. It never drops below 8.
        const int fontSize =
            std::max(8, static_cast<int>(std::min(height * 0.36f, width / 24.0f)));
        const std::string caption = "TEST BANNER - simulated ad network";
        // Update calls this repeatedly, so the text is touched only when something differs.
        if (text && (text->fontSize != fontSize || text->text != caption)) {
            text->fontSize = fontSize;
            text->text = caption;
        }
    }
}

void AdOverlay::Update() {
    if (showId_ != 0) {
        FitFullScreen();
        UpdateCountdown();
    }
    // Repeating the layout on each update picks up a changed screen size or density without an
    // event for it.
    if (bannerId_ != 0) LayoutBanner();
}

}  // namespace engine::ads
