/*
 * Builds the guide views in code and registers one factory per guide under the path made from its
 * name. A factory makes a root carrying the guide's type, adds panels, texts and buttons, and puts
 * the guide's own component on the root or a panel with the ids of the parts it works on. Two
 * families share helpers: the first plays use a finger and SecondPlayParts, the dimmed guides
 * start from DimmedNote. Many texts are left empty at this stage and filled later through those
 * ids.
 */
#include "screens/scenes/GuideTemplates.h"

#include <optional>
#include <string>
#include <utility>

#include "board/hub/FirstPlayGuides.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/guide/FirstEnterGameGuideView.h"
#include "screens/guide/GuideAnim.h"
#include "screens/guide/GuideContents.h"
#include "screens/guide/GuideViewController.h"
#include "screens/guide/GuideViewScript.h"
#include "screens/guide/SceondEnterGameGuideView.h"
#include "screens/guide/WordPointer.h"
#include "screens/home/ScreenTexts.h"
#include "screens/popups/RewardVideoFreeCoinView.h"
#include "screens/scenes/SceneKit.h"
#include "state/coins/PlayerCoinManager.h"
#include "toolkit/views/GUIShadowViewController.h"
#include "toolkit/views/Icons.h"
#include "toolkit/views/Style.h"

namespace screens {
namespace {

using scene_kit::Hex;
using Factory = engine::GameObject* (*)(engine::World&, engine::Transform*);

const engine::Color kDim = Hex(0x000000, 0.55f);
const engine::Color kPanel = Hex(0x2c4a6b, 0.95f);
const engine::Color kGreen = Hex(0x3fb55a);
const engine::Color kFingerColor = Hex(0xea20bc);
constexpr const char* kFingerGlyph = icons::kPointer;
constexpr int kFingerSortingOrder = 13;           // above the lifted blocks (12)

// A guide's root: stretched over the guide canvas, with its type.
engine::GameObject* Root(engine::World& world, engine::Transform* parent, const char* name,
                         const char* type) {
    engine::GameObject* root = world.CreateUIObject(name, parent);
    root->transform()->SetAnchors({0, 0}, {1, 1});
    root->transform()->SetSizeDelta({0, 0});
    // The type is separate from the object's name: the theme guide and the second-play guide have
    // different names but share one type.
    root->AddComponent<GuideViewScript>()->guideViewType = type;
    return root;
}

// A full-screen dim that also takes the touches meant for what lies under it.
void Overlay(engine::GameObject* root) {
    // The child's name matters: MakeRewardVideoPanel finds the dim by "Overlay" to give it to the
    // backdrop.
    scene_kit::AddImage(scene_kit::Fill(root, "Overlay"), kDim, true);
}

// A finger: a touch mark under a pointing hand whose tip is the object's
// pivot, drawn above whatever the guide lifts over its overlay.
engine::GameObject* Finger(engine::GameObject* parent, const std::string& name, int size) {
    // The parts below are fractions of this edge, so one number scales the whole finger.
    const float edge = static_cast<float>(size);
    engine::GameObject* finger = scene_kit::Rect(parent, name, {0, 0}, {0, 0}, {edge, edge});
    auto* layer = finger->AddComponent<engine::ui::Canvas>();
    // Without the override the nested canvas would take its order from the canvas above it, and
    // the number below would have no effect.
    layer->overrideSorting = true;
    layer->sortingOrder = kFingerSortingOrder;
    // At size 260 the mark is 91 units across.
    engine::GameObject* dot = scene_kit::Rect(finger, "Dot", {0.5f, 0.5f}, {0, 0},
                                              {edge * 0.35f, edge * 0.35f});
    dot->transform()->SetPivot({0.5f, 0.5f});
    scene_kit::AddImage(dot, Hex(0xffffff, 0.6f), false);
    // The hand is moved right and down so that its tip, not its middle, meets the mark. At size
    // 260 that is 20.8 to the right and 109.2 down.
    engine::GameObject* hand =
        scene_kit::Rect(finger, "Hand", {0.5f, 0.5f}, {edge * 0.08f, -edge * 0.42f}, {edge, edge});
    hand->transform()->SetPivot({0.5f, 0.5f});
    scene_kit::AddText(hand, kFingerGlyph, size, kFingerColor);
    // The mark and the hand hang from the centre, so with a centre pivot the finger's own position
    // is the point it shows.
    finger->transform()->SetPivot({0.5f, 0.5f});
    return finger;
}

// A closing button under `panel` ("GotItBtn"): destroys the guide, or with
// `switchOff` only switches it off.
engine::ui::Text* GotItButton(engine::GameObject* panel, engine::GameObject* root,
                              engine::Vector2 anchor, engine::Vector2 position, bool switchOff) {
    engine::ui::Button* button = scene_kit::Button(
        panel, "GotItBtn", anchor, position, {420, 130}, kGreen, "", nullptr,
        [id = root->id(), switchOff] {
            engine::World* w = engine::World::Current();
            engine::GameObject* guide = w ? w->Get(id) : nullptr;
            if (!guide) return;
            if (switchOff) {
                // The object stays in the world and can be activated again, unlike the destroyed
                // one below.
                guide->SetActive(false);
            } else {
                w->Destroy(guide);
            }
        });
    // Returns the empty caption, not the button, so that the caller can arrange for its text.
    return scene_kit::Label(button->gameObject(), "Text", "", 56);
}

// --- the first-play tutorial ----------------------------------------------------------

engine::GameObject* MakeFirstEnterGameNew(engine::World& world, engine::Transform* parent) {
    // Each factory does its building between BeginBatch and EndBatch. A return added in between
    // would have to end the batch first.
    world.BeginBatch();
    engine::GameObject* root =
        Root(world, parent, GuideViewController::kFirstEnterGameNew, kFirstEnterGame1);
    Overlay(root);
    engine::GameObject* content =
        scene_kit::Rect(root, "Content", {0.5f, 1}, {0, -540}, {1000, 140});
    scene_kit::AddImage(content, kPanel, false);
    engine::ui::Text* text = scene_kit::Label(content, "Text", "", 52);
    // A frame without size at the root's lower left corner, so the finger's positions count from
    // that corner.
    engine::GameObject* frame = scene_kit::Rect(root, "FingerFrame", {0, 0}, {0, 0}, {0, 0});
    engine::GameObject* finger = Finger(frame, "Finger", 260);
    auto* anim = root->AddComponent<GuideAnim>();
    anim->content = text->gameObject()->id();
    anim->Figer = finger->id();
    // The view holds a plain pointer to the animation. Both components sit on the same root and go
    // away with it.
    root->AddComponent<FirstEnterGameGuideView>()->guideAnim = anim;
    world.EndBatch();
    return root;
}

// --- the second-play guide -------------------------------------------------------------

// The second-play guide's parts on `root`: the message above the board and the
// pointer over the asked word, shown after a wrong attempt.
void SecondPlayParts(engine::GameObject* root) {
    // The message's place (its anchored y, set by layoutContainer) is measured
    // from the band, which puts it between the theme caption and the board.
    engine::GameObject* band = scene_kit::Rect(root, "MessageBand", {0.5f, 0}, {0, 517}, {0, 0});
    // The band has no height, so as built the message's lower edge is 517 + 863 = 1380 units above
    // the bottom of the root.
    engine::GameObject* message =
        scene_kit::Rect(band, "Message", {0.5f, 0}, {0, 863}, {1000, 100});
    // With the pivot on the lower edge, the message's y says where that edge is, whatever its
    // height.
    message->transform()->SetPivot({0.5f, 0});
    scene_kit::AddImage(message, kPanel, false);
    engine::ui::Text* text = scene_kit::Label(message, "Text", "", 52);
    engine::GameObject* container = scene_kit::Fill(root, "Container");
    // A point (no size) that slides over the asked word's blocks, carrying the finger.
    engine::GameObject* pointer = scene_kit::Rect(container, "Pointer", {0, 0}, {0, 0}, {0, 0});
    pointer->AddComponent<WordPointer>();
    Finger(pointer, "Finger", 220);
    pointer->SetActive(false);
    // The view goes on the root, not on the pointer, which starts switched off. It reaches the
    // parts through the ids set below.
    auto* view = root->AddComponent<SceondEnterGameGuideView>();
    view->msgRect = message->id();
    view->secondtxt = text->gameObject()->id();
    view->container = container->id();
    view->animationObject = pointer->id();
}

// Joins the theme note with the second-play parts under one root. No overlay is added, so the
// board under it is not dimmed, and the note's panel takes touches only over its own area.
engine::GameObject* MakeTitleThemeGuide(engine::World& world, engine::Transform* parent) {
    world.BeginBatch();
    engine::GameObject* root =
        Root(world, parent, GuideViewController::kTitleThemeGuide, kFirstEnterGame2);
    // Over the top bar and the level caption, leaving the theme caption and
    // the board in sight.
    engine::GameObject* panel =
        scene_kit::Rect(root, "ThemePanel", {0.5f, 1}, {0, -30}, {1000, 270});
    scene_kit::AddImage(panel, kPanel, true);
    engine::GameObject* note = scene_kit::Rect(panel, "Text", {0.5f, 1}, {0, -15}, {940, 120});
    engine::ui::Text* noteText = scene_kit::AddText(note, "", 40);
    noteText->horizontalOverflow = engine::ui::HorizontalWrapMode::Wrap;
    engine::ui::Button* gotIt = scene_kit::Button(
        panel, "GotItBtn", {0.5f, 0}, {0, 20}, {360, 100}, kGreen, "", nullptr,
        [id = panel->id()] {
            engine::World* w = engine::World::Current();
            if (engine::GameObject* p = w ? w->Get(id) : nullptr) p->SetActive(false);
        });
    engine::ui::Text* gotItText = scene_kit::Label(gotIt->gameObject(), "Text", "", 52);
    // The component sits on the panel, so it is switched off together with the note.
    auto* theme = panel->AddComponent<ThemeTitle>();
    theme->themecontenttext = note->id();
    theme->gotitbtntext = gotItText->gameObject()->id();
    SecondPlayParts(root);
    world.EndBatch();
    return root;
}

// The same second-play parts as in MakeTitleThemeGuide, without the theme note.
engine::GameObject* MakeFirstEnterGame2(engine::World& world, engine::Transform* parent) {
    world.BeginBatch();
    engine::GameObject* root =
        Root(world, parent, GuideViewController::kFirstEnterGame2, kFirstEnterGame2);
    SecondPlayParts(root);
    world.EndBatch();
    return root;
}

// --- the dimmed guides -------------------------------------------------------------

struct Note {
    // These pointers serve the factory while it finishes the guide. Components that live on are
    // given ids instead.
    engine::GameObject* root;
    engine::GameObject* panel;
    engine::ui::Text* message;
    // The caption inside the closing button. The button component is on the caption's parent
    // object.
    engine::ui::Text* button;
};

// A dimmed guide with a panel, a line of text (or a symbol) and its closing button.
Note DimmedNote(engine::World& world, engine::Transform* parent, const char* name,
                const char* type, bool switchOff = false) {
    engine::GameObject* root = Root(world, parent, name, type);
    // Added before the panel, so that the panel is drawn over the dim.
    Overlay(root);
    engine::GameObject* panel = scene_kit::Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, {900, 520});
    scene_kit::AddImage(panel, kPanel, true);
    engine::GameObject* line = scene_kit::Rect(panel, "Text", {0.5f, 1}, {0, -40}, {840, 280});
    engine::ui::Text* message = scene_kit::AddText(line, "", 52);
    // Long lines break within the 840 units instead of running out of the panel.
    message->horizontalOverflow = engine::ui::HorizontalWrapMode::Wrap;
    engine::ui::Text* button = GotItButton(panel, root, {0.5f, 0}, {0, 40}, switchOff);
    return {root, panel, message, button};
}

// The button's text and, when given, the message are interface texts; a
// symbol stands where the texts have nothing to say.
class NoteTexts : public engine::Component {
  public:
    engine::ObjectId message, button;
    // Names a field of InterfaceTexts, not a text itself. Null means the message is not this
    // component's to write.
    InterfaceTexts::Text InterfaceTexts::*messageText = nullptr;

    // The texts are looked up when the component starts, not while the guide is being built.
    void Start() override {
        Write(button, screen_texts::Find(&InterfaceTexts::language_got_it));
        if (messageText) Write(message, screen_texts::Find(messageText));
    }

  private:
    void Write(engine::ObjectId id, const std::optional<std::string>& text) {
        engine::GameObject* object = world().Get(id);
        auto* label = object ? object->GetComponent<engine::ui::Text>() : nullptr;
        // A missing object, label or text leaves the caption as it was.
        if (label && text) label->text = screen_texts::Shaped(*text);
    }
};

void Texts(const Note& note, InterfaceTexts::Text InterfaceTexts::*messageText,
           const char* symbol = "") {
    auto* texts = note.root->AddComponent<NoteTexts>();
    texts->message = note.message->gameObject()->id();
    texts->button = note.button->gameObject()->id();
    texts->messageText = messageText;
    // Without an interface text the symbol is written at once, enlarged from 52 to 160. NoteTexts
    // then sets just the button's caption.
    if (!messageText) {
        note.message->text = symbol;
        note.message->fontSize = 160;
    }
}

engine::GameObject* MakeBonusWordFirstFound(engine::World& world, engine::Transform* parent) {
    world.BeginBatch();
    const Note note = DimmedNote(world, parent, GuideViewController::kBonusWordFirstFoundGuide,
                                 kFirstFoundBonusWordGuideType);
    // Moves the panel from the middle to the bottom of the root. Anchor and pivot change together,
    // so its y of 0 now puts the lower edge on the root's lower edge.
    note.panel->transform()->SetAnchors({0.5f, 0}, {0.5f, 0});
    note.panel->transform()->SetPivot({0.5f, 0});
    // BonusWordGuide gets both texts itself, which is why Texts is not called for this guide.
    auto* guide = note.root->AddComponent<BonusWordGuide>();
    guide->msgTxt = note.message->gameObject()->id();
    guide->gotitText = note.button->gameObject()->id();
    guide->container = note.panel->id();
    world.EndBatch();
    return note.root;
}

// The video-for-coins panel: the coin over "watch a video to get N coins",
// a watch button (the rewarded video) and the closing button, on a cream
// card. The coin stands above the message, clear of its lines, nudged
// sideways by the amount's digits (RewardVideoFreeCoinView::CoinIconX).
// The dialog closes through the backdrop on the same object, which fades the
// dim out and switches the panel off.
engine::GameObject* MakeRewardVideoPanel(engine::World& world, engine::Transform* parent) {
    namespace palette = style::palette;
    constexpr float kCoinSize = 120;
    constexpr float kMessageHeight = 160;
    constexpr float kWatchHeight = 130;
    world.BeginBatch();
    const Note note = DimmedNote(world, parent, GuideViewController::kFreeCoinsRewardVideoPanel,
                                 kRewardVideoGuideType, true);
    // Used for the closing button's caption. It also empties the message and sets its size to 160,
    // so the message's own style has to be set after this call.
    Texts(note, nullptr);
    // From the top: margin, coin, its rise, message, gap, watch, gap, got-it, margin.
    const float coinTop = style::space::kL;
    // The tops are distances down from the panel's upper edge, hence the minus signs where they
    // become positions.
    const float messageTop = coinTop + kCoinSize + RewardVideoFreeCoinView::kCoinIconY;
    const float watchTop = messageTop + kMessageHeight + style::space::kM;
    const float gotItTop = watchTop + kWatchHeight + style::space::kM;
    // The 130 is the height GotItButton gives its button, so change both together. That button
    // hangs from the panel's lower edge, and gotItTop serves just to find this height.
    const float height = gotItTop + 130 + style::space::kL;
    note.panel->transform()->SetSizeDelta({900, height});
    engine::ui::Image* card = note.panel->GetComponent<engine::ui::Image>();
    card->SetSpritePath(style::sprite::kPanel);
    card->type = engine::ui::ImageType::Sliced;
    card->color = palette::kCream;
    // Worked out for the size set above; a change of the panel's size has to reach this call too.
    card->borderScale = scene_kit::FittedBorderScale(style::sprite::kPanel, {900, height});
    note.message->fontSize = style::type::kBody;
    note.message->color = palette::kInk;
    note.message->fontStyle = engine::ui::FontStyle::Bold;
    note.message->transform()->SetSizeDelta({840, kMessageHeight});
    note.message->transform()->SetAnchoredPosition({0, -messageTop});
    // The backdrop needs the dim's image, which DimmedNote has already put under the root as
    // "Overlay".
    auto* backdrop = note.root->AddComponent<GUIShadowViewController>();
    backdrop->BackgroundShadow =
        note.root->transform()->Find("Overlay")->gameObject()->GetComponent<engine::ui::Image>();
    // Created before the buttons because their handlers capture it.
    auto* view = note.root->AddComponent<RewardVideoFreeCoinView>();
    // Anchored at the message's top edge, standing on it.
    engine::GameObject* icon = scene_kit::Rect(note.message->gameObject(), "CoinIcon", {0.5f, 1},
                                               {0, RewardVideoFreeCoinView::kCoinIconY},
                                               {kCoinSize, kCoinSize});
    // With its pivot at the bottom, the coin's lower edge is kCoinIconY above the message. Its
    // upper edge is then messageTop - kCoinIconY - kCoinSize = coinTop, the margin planned above.
    icon->transform()->SetPivot({0.5f, 0});
    scene_kit::AddSprite(icon, style::sprite::kCoin);
    engine::ui::Button* watch = scene_kit::Button(
        note.panel, "WatchBtn", {0.5f, 1}, {0, -watchTop}, {520, kWatchHeight}, palette::kPurple,
        "", view, [view] { view->ShowVideo(); });
    // The button's picture includes its shadow, so the visible face is off the middle by half the
    // difference of the two shadow margins. Margins of 10 below and 4 above would give a lift of
    // 3.
    const float faceLift = (style::shadow::kBottom - style::shadow::kTop) / 2;
    engine::GameObject* camera = scene_kit::Rect(watch->gameObject(), "Icon", {0, 0.5f},
                                                 {style::space::kL, faceLift}, {80, 100});
    scene_kit::AddText(camera, icons::kVideo, style::icon_size::kSmall);
    engine::ui::Text* watchText = scene_kit::Label(watch->gameObject(), "Text", "", style::type::kBody);
    watchText->fontStyle = engine::ui::FontStyle::Bold;
    watchText->transform()->SetAnchoredPosition({40, faceLift});
    // The caption is 160 narrower than the button: 520 - 160 = 360. Moved 40 to the right, it runs
    // from 120 to 480 and leaves the left end to the camera.
    watchText->transform()->SetSizeDelta({-160, 0});
    engine::GameObject* gotItObject = note.button->transform()->parent()->gameObject();
    gotItObject->GetComponent<engine::ui::Image>()->color = palette::kGreen;
    note.button->fontStyle = engine::ui::FontStyle::Bold;
    note.button->transform()->SetAnchoredPosition({0, faceLift});
    engine::ui::Button* gotIt = gotItObject->GetComponent<engine::ui::Button>();
    // Drops the handler from GotItButton, which would switch the guide off at once. It must come
    // before the Add below, or the new handler would be dropped as well.
    gotIt->onClick.Clear();
    gotIt->onClick.Add(view, [view] { view->close(); });
    view->msg = note.message->gameObject()->id();
    view->btntxt = watchText->gameObject()->id();
    view->coinRect = icon->id();
    // The coins of the reward start from the watch button.
    view->coinGeneratePlace = watch->gameObject()->id();
    view->coinTemplate = PlayerCoinManager::kCoinTemplatePath;
    world.EndBatch();
    return note.root;
}

// Each set of arguments gives a plain function of its own that fits Factory, with nothing to
// capture. The arguments must be named arrays such as those below, as a string literal is not
// allowed here.
template <const char* Name, const char* Type, const char* Symbol>
engine::GameObject* MakeToolGuide(engine::World& world, engine::Transform* parent) {
    world.BeginBatch();
    const Note note = DimmedNote(world, parent, Name, Type);
    Texts(note, nullptr, Symbol);
    world.EndBatch();
    return note.root;
}

engine::GameObject* MakeShuffleOrHintGuide(engine::World& world, engine::Transform* parent) {
    world.BeginBatch();
    const Note note = DimmedNote(world, parent, GuideViewController::kUseShuffleOrHintGuide,
                                 "ShuffleHint");
    Texts(note, nullptr, "\u21c4 ?");
    // Placed at the bottom as in MakeBonusWordFirstFound, and the panel's id goes to the guide's
    // component.
    note.panel->transform()->SetAnchors({0.5f, 0}, {0.5f, 0});
    note.panel->transform()->SetPivot({0.5f, 0});
    note.root->AddComponent<UseShuffleGuide>()->container = note.panel->id();
    world.EndBatch();
    return note.root;
}

engine::GameObject* MakeFirstCompleteOneSeries(engine::World& world, engine::Transform* parent) {
    world.BeginBatch();
    const Note note = DimmedNote(world, parent, GuideViewController::kFirstCompleteOneSeries,
                                 kFirstCompleteOneSeriesGuideType);
    // Passes an interface text, so NoteTexts writes both the message and the button, and no symbol
    // is set.
    Texts(note, &InterfaceTexts::language_chapter_complete);
    world.EndBatch();
    return note.root;
}

constexpr char kFanType[] = "Fan";
constexpr char kHintType[] = "Hint";
constexpr char kChallengeType[] = "ChallengeWord";
// These three name the root objects. The template paths come from the GuideViewController names in
// the table below.
constexpr char kWholeword[] = "UseWholewordGuide";
constexpr char kHint[] = "UseHintGuide";
constexpr char kChallenge[] = "ChallengeWordFirstFoundGuide";
constexpr char kFan[] = "\u224b";
constexpr char kQuestion[] = "?";
constexpr char kStar[] = "\u2605";

}  // namespace

void RegisterGuideTemplates(engine::World& world) {
    // Pairs each guide's name with its factory; a new guide needs a row here to be registered.
    const std::pair<const char*, Factory> templates[] = {
        {GuideViewController::kFirstEnterGameNew, MakeFirstEnterGameNew},
        {GuideViewController::kTitleThemeGuide, MakeTitleThemeGuide},
        {GuideViewController::kFirstEnterGame2, MakeFirstEnterGame2},
        {GuideViewController::kBonusWordFirstFoundGuide, MakeBonusWordFirstFound},
        {GuideViewController::kFreeCoinsRewardVideoPanel, MakeRewardVideoPanel},
        {GuideViewController::kUseWholewordGuide, MakeToolGuide<kWholeword, kFanType, kFan>},
        {GuideViewController::kUseShuffleOrHintGuide, MakeShuffleOrHintGuide},
        {GuideViewController::kUseHintGuide, MakeToolGuide<kHint, kHintType, kQuestion>},
        {GuideViewController::kChallengeWordFirstFoundGuide,
         MakeToolGuide<kChallenge, kChallengeType, kStar>},
        {GuideViewController::kFirstCompleteOneSeries, MakeFirstCompleteOneSeries},
    };
    for (const auto& [name, factory] : templates) {
        const std::string path = GuideViewController::TemplatePath(name);
        // A path that already has a template keeps it, so calling this again does not replace a
        // factory.
        if (!world.HasTemplate(path)) world.RegisterTemplate(path, factory);
    }
}

}  // namespace screens
