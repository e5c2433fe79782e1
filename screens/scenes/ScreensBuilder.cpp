// The screens of the main scene: the background canvas, home, play, level
// complete and the two selection screens. Every screen is a root canvas that
// its state switches on; its controller sits on the "Controllers" object.
#include "board/blocks/WordBlocksLetterLayout.h"
#include "board/label/FlyBonusWordController.h"
#include "board/label/PickupLetterTextController.h"
#include "board/hub/GestureController.h"
#include "board/marks/LinesController.h"
#include "board/verdict/MatchedWordHandler.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGradient.h"
#include "screens/complete/CompleteGameView.h"
#include "screens/complete/CompleteLevelViewController.h"
#include "screens/complete/CompletedLevelProgress.h"
#include "screens/complete/NextBtn.h"
#include "screens/home/HomeViewController.h"
#include "screens/home/HomeViewManager.h"
#include "screens/home/InterfaceTextLabel.h"
#include "screens/home/StarBtn.h"
#include "screens/labels/BrilliancePointText.h"
#include "screens/labels/LanguageObject.h"
#include "screens/labels/SeriesTint.h"
#include "screens/play/GameNofitication.h"
#include "screens/play/PlayGameView.h"
#include "screens/play/PlayGameViewController.h"
#include "screens/play/TitleBGAnim.h"
#include "screens/scenes/MainSceneParts.h"
#include "screens/scenes/PopupBuilders.h"
#include "screens/scenes/SceneKit.h"
#include "screens/shell/ApplicationSceneManager.h"
#include "screens/shell/SelectChapterViewController.h"
#include "screens/shell/SelectLevelViewController.h"
#include "state/app/BoardSetting.h"
#include "state/config/GameConfig.h"
#include "screens/sound/ScreenSounds.h"
#include "state/lang/BackgroundControl.h"
#include "toolkit/sequences/GUIObjectAlphaSequenceAnimation.h"

namespace screens::main_scene {
namespace {

using scene_kit::Hex;
using scene_kit::kFanGlyph;
using scene_kit::kLevelsGlyph;
using scene_kit::kMapGlyph;

const engine::Color kDark = style::palette::kInk;
const engine::Color kPanel = Hex(0x000000, 0.25f);
const engine::Color kAccent = style::palette::kGold;
const engine::Color kGreen = style::palette::kGreen;
const engine::Color kLogoPlaque = scene_kit::kLogoPlaque;
// The picked-word label, between the tool buttons of the two sides.
constexpr float kLabelWidth = 560;
constexpr float kLabelHeight = 110;
constexpr const char* kCorrectGlyph = icons::kCheck;
// The selection screens' medallion: its side, its centre above the screen's.
constexpr float kMedallion = 480;
constexpr float kMedallionY = 120;
constexpr float kIconGap = 96;
// Letter containers of the bonus-word flight: more than the longest word.
constexpr int kFlightLetters = 16;

// A screen canvas, transparent and switched off until its state shows it.
engine::GameObject* Screen(engine::World& world, const std::string& name, bool active) {
    engine::GameObject* screen = scene_kit::GameCanvas(world, name, 0);
    screen->GetComponent<engine::ui::CanvasGroup>()->alpha = 0;
    screen->SetActive(active);
    return screen;
}

engine::GameObject* TextAt(engine::GameObject* parent, const std::string& name,
                           engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                           const std::string& text, int fontSize,
                           engine::Color color = engine::Color::white()) {
    engine::GameObject* object = scene_kit::Rect(parent, name, anchor, position, size);
    scene_kit::AddText(object, text, fontSize, color);
    return object;
}

// The text on `object` shows an interface text of the language in play.
void Localise(engine::GameObject* object, InterfaceTexts::Text InterfaceTexts::*member) {
    object->AddComponent<InterfaceTextLabel>()->Show(member);
}

// The brilliance points ("<name>/Caption" written by the label localiser into
// `caption`, "<name>/Points" counting up to the stored points), on a rounded
// panel with the star beside the points.
void Brilliance(engine::GameObject* parent, engine::Vector2 anchor, engine::Vector2 position,
                engine::ObjectId* caption) {
    engine::GameObject* block = scene_kit::Rect(parent, "Brilliance", anchor, position, {420, 150});
    scene_kit::AddPanel(block, style::palette::kShade);
    engine::GameObject* title = scene_kit::Rect(block, "Caption", {0.5f, 1}, {0, -14}, {380, 56});
    scene_kit::AddText(title, "", style::type::kCaption, style::palette::kGold)->fontStyle =
        engine::ui::FontStyle::Bold;
    *caption = title->id();
    engine::GameObject* star =
        scene_kit::Rect(block, "Star", {0, 0}, {style::space::kL, 26}, {64, 64});
    scene_kit::AddSprite(star, style::sprite::kStar);
    engine::GameObject* points = scene_kit::Rect(block, "Points", {0.5f, 0}, {24, 20}, {300, 76});
    scene_kit::AddText(points, "", style::type::kHeading)->fontStyle =
        engine::ui::FontStyle::Bold;
    points->AddComponent<BrilliancePointText>();
}

// The face of a selection screen, which hides the wallpaper: a cream ground
// ("BG"), the chapter medallion in the colour of the level in play
// ("Medallion"), and the screen's icon under it ("Text").
void SelectScreenFace(engine::GameObject* screen, const char* icon) {
    scene_kit::AddImage(scene_kit::Fill(screen, "BG"), style::palette::kCream, false);
    engine::GameObject* medallion =
        scene_kit::Rect(screen, "Medallion", {0.5f, 0.5f}, {0, kMedallionY}, {kMedallion, kMedallion});
    scene_kit::AddSprite(medallion, style::sprite::kChapter);
    medallion->AddComponent<SeriesTint>();
    engine::GameObject* caption =
        TextAt(screen, "Text", {0.5f, 0.5f}, {0, kMedallionY - kMedallion * 0.5f - kIconGap},
               {kMedallion, style::icon_size::kLarge * 2}, icon, style::icon_size::kLarge,
               style::palette::kInk);
    caption->GetComponent<engine::ui::Text>()->alignment = engine::ui::TextAnchor::MiddleCenter;
}

template <class Controller>
void BindCanvas(Controller* controller, engine::GameObject* screen) {
    controller->ViewCanvasGroup = screen->id();
    controller->CanvasObject = screen->id();
    controller->canvas = screen->id();
}

}  // namespace

void BuildBackground(engine::World& world, Built& built) {
    engine::GameObject* background = scene_kit::GameCanvas(world, "Background", -1);
    background->GetComponent<engine::ui::CanvasGroup>()->alpha = 0;
    engine::GameObject* wallpaper = scene_kit::Fill(background, "Wallpaper");
    scene_kit::AddImage(wallpaper, Hex(0x8fb8de), false);
    background->SetActive(false);
    built.background = background;
    built.backgroundControl->backgroundImage = wallpaper->id();
}

void BuildHome(engine::World& world, Built& built) {
    engine::GameObject* home = Screen(world, "Home", true);
    built.home = home;
    engine::GameObject* wallpaper = scene_kit::Fill(home, "Wallpaper");
    scene_kit::AddImage(wallpaper, Hex(0x8fb8de), false);
    engine::ui::Image* logoImage = scene_kit::Logo(home, {0, -420});
    engine::GameObject* logo = logoImage->gameObject();
    // The logo fades in on every appearance of the home screen (its alpha is
    // set to 0 when the screen leaves).
    auto* logoFade = logo->AddComponent<GUIObjectAlphaSequenceAnimation>();
    logoFade->self = logoImage;
    logoFade->startFromZero = true;
    logoFade->PlayOnEnable = true;
    logoFade->allSequence = {GUIAlpha{kLogoPlaque.a, 0.3f}};
    engine::GameObject* star = scene_kit::Rect(home, "StarBtn", {0.5f, 1}, {360, -270}, {140, 140});
    scene_kit::AddSprite(star, style::sprite::kStar);
    star->AddComponent<StarBtn>();

    auto* manager = home->AddComponent<HomeViewManager>();
    engine::ui::Button* play =
        scene_kit::Button(home, "PlayBtn", {0.5f, 0.5f}, {0, -250}, {560, 200},
                          style::palette::kGreen, "", manager, [manager] { manager->Play(); });
    manager->playBtn = play->gameObject()->id();
    // The caption ("Play", "Level 12", "Coming soon") is the play button's label.
    play->gameObject()->AddComponent<AFXButton>()->UIAFXType = UIAFX::play_click;
    Brilliance(home, {0.5f, 0}, {0, 180}, &built.language->obj_brilliance_home);
    // On the button's face, above its lip.
    engine::GameObject* levelText = TextAt(home, "LevelText", {0.5f, 0.5f}, {0, -244},
                                           {500, 160}, "", style::type::kHeading);
    levelText->GetComponent<engine::ui::Text>()->fontStyle = engine::ui::FontStyle::Bold;
    manager->LevelText = levelText->id();

    auto* controller = built.controllers->AddComponent<HomeViewController>();
    BindCanvas(controller, home);
    controller->bgimg = wallpaper->id();
    controller->waitForPresentObjects = {logo->id()};
}

// The picked-word label above the board, between the tool buttons: the
// letters being dragged, or the word bought with the fan, on the colour the
// word will take. Hidden while it has nothing to show.
void BuildPickedWordLabel(engine::World& world, engine::GameObject* play, Built& built) {
    engine::GameObject* root =
        scene_kit::Rect(play, "PickupLabel", {0.5f, 1}, {0, -440}, {kLabelWidth, kLabelHeight});
    auto* label = root->AddComponent<PickupLetterTextController>();
    label->canvasGroup = root->AddComponent<engine::ui::CanvasGroup>();
    label->canvasGroup->blocksRaycasts = false;
    engine::GameObject* tray = scene_kit::Fill(root, "Tray");
    label->PickupLetterTray = tray;
    engine::GameObject* background = scene_kit::Fill(tray, "BG");
    label->textBackground = scene_kit::AddImage(background, engine::Color::white(), false);
    label->uIGradient = background->AddComponent<engine::ui::UIGradient>();
    engine::GameObject* text = scene_kit::Fill(tray, "Text");
    label->pickupLetterText = scene_kit::AddText(text, "", 72);
    label->pickupLetterText->fontStyle = engine::ui::FontStyle::Bold;
    // The verdict marks: a word found before, a wrong word.
    label->correctAnimation = scene_kit::Label(tray, "Correct", kCorrectGlyph, 72)->gameObject();
    label->correctAnimation->transform()->SetAnchors({1, 0}, {1, 1});
    label->correctAnimation->transform()->SetPivot({1, 0.5f});
    label->correctAnimation->transform()->SetSizeDelta({kLabelHeight, 0});
    label->correctAnimation->SetActive(false);
    label->wrongAnimation =
        scene_kit::Label(tray, "Wrong", scene_kit::kCloseGlyph, 72, Hex(0xd70029))->gameObject();
    label->wrongAnimation->transform()->SetAnchors({1, 0}, {1, 1});
    label->wrongAnimation->transform()->SetPivot({1, 0.5f});
    label->wrongAnimation->transform()->SetSizeDelta({kLabelHeight, 0});
    label->wrongAnimation->SetActive(false);
    tray->SetActive(false);
    // Where the fan's dot lands: the label's place, shown or not.
    built.pickupLabelBackground = root;
}

void BuildPlay(engine::World& world, Built& built) {
    engine::GameObject* play = Screen(world, "Play", false);
    play->SetTag(ApplicationSceneManager::kPlayViewTag);
    built.play = play;
    // The touch gate opens again, and the level's word lists are loaded for
    // the level in play, each time the play screen is switched on.
    play->AddComponent<GestureController>();
    play->AddComponent<MatchedWordHandler>();
    auto* view = play->AddComponent<PlayGameView>();

    // The level bar keeps clear of the map button on its left (40 to 240).
    engine::GameObject* title = scene_kit::Rect(play, "Title", {0.5f, 1}, {0, -200}, {520, 100});
    scene_kit::AddImage(title, kPanel, false);
    engine::GameObject* caption = scene_kit::Fill(title, "Text");
    scene_kit::AddText(caption, "", 60);
    view->LevelText = caption->id();
    engine::GameObject* glow = scene_kit::Fill(title, "Glow");
    scene_kit::AddImage(glow, engine::Color::white(), false);
    auto* intro = play->AddComponent<TitleBGAnim>();
    intro->titleBg = glow->id();

    built.playView = view;
    engine::GameObject* panel =
        scene_kit::Rect(play, "GamePanel", {0.5f, 0}, {0, 30}, {1024, 1330});
    view->GamePanelRect = panel->id();

    engine::GameObject* complete = scene_kit::Fill(play, "CompleteLayout");
    view->completeLayoutRect = complete->id();
    engine::GameObject* place =
        scene_kit::Rect(play, "CoinPlace", {0.5f, 0.5f}, {0, 0}, {200, 200});
    place->SetTag(ApplicationSceneManager::kCoinGenerationPlaceTag);
    built.coinPlace = place;

    engine::GameObject* toast = scene_kit::Rect(play, "Toast", {0.5f, 1}, {0, 130}, {800, 120});
    auto* note = toast->AddComponent<GameNofitication>();
    scene_kit::AddImage(toast, kDark, false);
    note->img = toast->id();
    note->content = scene_kit::Fill(toast, "Text")->id();
    scene_kit::AddText(world.Get(note->content), "", 48);

    scene_kit::Button(play, "ChapterBtn", {0, 1}, {40, -200}, {200, 100}, kPanel, kMapGlyph, view,
                      [view] { view->SelectChapter(); })
        ->gameObject()
        ->AddComponent<AFXButton>();
    auto* controller = built.controllers->AddComponent<PlayGameViewController>();
    BindCanvas(controller, play);
    built.playController = controller;
    // Its click goes to the interface root (BuildHud).
    engine::ui::Button* fan = scene_kit::Button(play, "FanBtn", {1, 1}, {-40, -440}, {200, 100},
                                                kAccent, kFanGlyph, nullptr, nullptr);
    built.fanButton = fan->gameObject();
    if (BoardSetting::Current() == BoardKind::WordSearch) {
        BuildSearchBoard(world, built, panel);
    } else {
        BuildLetterBlocks(world, built, panel);
    }
    BuildPickedWordLabel(world, play, built);
    // The bonus-word letter flight, one container per letter of the longest word.
    engine::GameObject* flight = scene_kit::Fill(play, "BonusWordFlight");
    flight->AddComponent<FlyBonusWordController>()->CreateContainers(kFlightLetters);
    BuildBonusWordButton(play, built);
}

void BuildLetterBlocks(engine::World&, Built& built, engine::GameObject* panel) {
    engine::GameObject* play = built.play;
    engine::GameObject* name = TextAt(play, "LevelName", {0.5f, 1}, {0, -320}, {560, 80}, "", 48);
    // The board's own rect: anchored at the panel's top centre with its pivot
    // in its middle and the panel's size, so that the board controller's
    // vertical placement (half the free height, less 665) centres the blocks
    // in the panel. The controller sizes its width to the board.
    engine::GameObject* board = scene_kit::Rect(panel, "Board", {0.5f, 1}, {0, -665}, {1024, 1330});
    board->transform()->SetPivot({0.5f, 0.5f});
    board->transform()->SetAnchoredPosition({0, -665});
    // The marks share the board's frame (they sit on block positions).
    engine::GameObject* lines = scene_kit::Fill(board, "Lines");
    auto* marks = lines->AddComponent<LinesController>();
    marks->LinesRoot = lines->transform();
    auto* layout = board->AddComponent<WordBlocksLetterLayout>();
    layout->letterParent = board->transform();
    layout->levelTextTitle = name->GetComponent<engine::ui::Text>();
    // Drawn below the board's blocks, above the panel.
    name->transform()->SetSiblingIndex(panel->transform()->GetSiblingIndex());
}

void BuildComplete(engine::World& world, Built& built) {
    engine::GameObject* complete = Screen(world, "Complete", false);
    // Shown at once when its state appears: no fade.
    complete->GetComponent<engine::ui::CanvasGroup>()->alpha = 1;
    built.complete = complete;
    auto* view = complete->AddComponent<CompleteGameView>();

    engine::GameObject* title =
        scene_kit::Rect(complete, "Title", {0.5f, 1}, {0, -580}, {940, 180});
    scene_kit::AddImage(title, kPanel, false);
    Localise(scene_kit::Label(title, "Text", "", 96)->gameObject(),
             &InterfaceTexts::language_congratulation);
    engine::GameObject* progress =
        scene_kit::Rect(complete, "Progress", {0.5f, 0.5f}, {0, 60}, {800, 160});
    auto* chapter = progress->AddComponent<CompletedLevelProgress>();
    engine::GameObject* bar = scene_kit::Rect(progress, "Bar", {0.5f, 0.5f}, {0, 0}, {800, 60});
    scene_kit::AddImage(bar, kPanel, false);
    engine::GameObject* fill = scene_kit::Fill(bar, "Fill");
    engine::ui::Image* fillImage = scene_kit::AddImage(fill, kAccent, false);
    fillImage->type = engine::ui::ImageType::Filled;
    fillImage->fillMethod = engine::FillMethod::Horizontal;
    engine::GameObject* count = TextAt(bar, "Count", {0.5f, 0.5f}, {0, 0}, {300, 60}, "", 44);
    engine::GameObject* badge =
        scene_kit::Rect(progress, "Badge", {0.5f, 0.5f}, {0, 0}, {600, 140});
    scene_kit::AddImage(badge, kAccent, false);
    engine::GameObject* badgeText = scene_kit::Fill(badge, "Text");
    scene_kit::AddText(badgeText, "", 60);
    built.language->obj_chapter_complete = badgeText->id();
    badge->SetActive(false);
    chapter->seriesNameProgressText = count->id();
    chapter->progressFillImage = fill->id();
    chapter->progressObject = bar->id();
    chapter->seriesCompletedObject = badge->id();
    chapter->seriesCompletedText = badgeText->id();

    engine::GameObject* words =
        TextAt(complete, "Words", {0.5f, 0.5f}, {0, -160}, {900, 120}, "", 72);
    Localise(words, &InterfaceTexts::language_brilliance);
    engine::ui::Button* next =
        scene_kit::Button(complete, "NextBtn", {0.5f, 0.5f}, {0, -400}, {560, 200}, kGreen, "",
                          view, [view] { view->Continue(); });
    engine::GameObject* nextObject = next->gameObject();
    auto* nextBtn = nextObject->AddComponent<NextBtn>();
    engine::GameObject* nextFace = scene_kit::Fill(nextObject, "Next");
    scene_kit::AddText(nextFace, "", 72);
    built.language->obj_next = nextFace->id();
    engine::GameObject* collectFace = scene_kit::Fill(nextObject, "Collect");
    scene_kit::AddText(collectFace, "", 72);
    built.language->obj_collect_x = collectFace->id();
    collectFace->SetActive(false);
    nextBtn->nextTextObj = nextFace->id();
    nextBtn->collectObj = collectFace->id();
    nextBtn->coinGeneratePlace = nextObject->id();
    built.nextBtn = nextBtn;

    Brilliance(complete, {0.5f, 0}, {0, 180}, &built.language->obj_brilliance_complete);

    view->objects = {title->id(), progress->id(), words->id(), nextObject->id()};
    view->nextBtnObject = nextObject->id();
    for (engine::ObjectId id : view->objects)
        world.Get(id)->SetActive(false);

    auto* controller = built.controllers->AddComponent<CompleteLevelViewController>();
    BindCanvas(controller, complete);
    view->controller = controller;
}

void BuildSelectScreens(engine::World& world, Built& built) {
    engine::GameObject* level = Screen(world, "LevelSelect", false);
    SelectScreenFace(level, kLevelsGlyph);
    built.levelSelect = level;
    BindCanvas(built.controllers->AddComponent<SelectLevelViewController>(), level);

    engine::GameObject* chapter = Screen(world, "ChapterSelect", false);
    SelectScreenFace(chapter, kMapGlyph);
    built.chapterSelect = chapter;
    BindCanvas(built.controllers->AddComponent<SelectChapterViewController>(), chapter);
}

}  // namespace screens::main_scene
