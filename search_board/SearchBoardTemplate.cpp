/*
 * Assembles the word-search board as a tree of objects and wires the references its components
 * need. BuildBoard registers the templates first, then builds the list, the tray and the older
 * views under the board root, and the flying letters and the praise ribbon under the overlay. Each
 * helper creates its objects in drawing order, because later siblings draw over earlier ones. The
 * returned BoardParts gives the caller the main components, so that it need not search for them by
 * name.
 */
#include "search_board/SearchBoardTemplate.h"

#include "board/marks/GameLine.h"
#include "board/marks/LinesController.h"
#include "board/tools/HintParticle.h"
#include "platform/engine/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/ParticleEmitter.h"
#include "platform/ui/Text.h"
#include "search_board/flight/EncourageCtrl.h"
#include "search_board/flight/FlyWordController.h"
#include "search_board/grid/ColorConfig.h"
#include "search_board/layout/LetterLayout.h"
#include "search_board/line/GUILinePath.h"
#include "search_board/list/GamePuzzleWord.h"
#include "search_board/list/LetterGridLayout.h"
#include "search_board/older/GUILinePathOld.h"
#include "search_board/older/GameLetterGridCell.h"
#include "search_board/tray/FanEffectCtrl.h"
#include "search_board/tray/LetterTray.h"
#include "search_board/tray/WordGestureReceiver.h"
#include "toolkit/pool/ObjectPoolSimple.h"
#include "toolkit/sequences/GUIObjectScaleSequenceAnimation.h"
#include "toolkit/views/SceneKit.h"
#include "toolkit/views/Style.h"

namespace search_board {
namespace {

using scene_kit::Hex;

constexpr float kListWidth = 1024;
// Made up of the title band's share and the rows: 88 + 3 * 88 = 352. A change to kListRows or
// kRowPitch needs a matching change here.
constexpr float kListHeight = 352;
constexpr float kGridEdge = LetterLayout::kPanelEdge;
constexpr int kListRows = 3;
constexpr float kRowPitch = 88;
// A row is as wide as the plate of the widest grid.
constexpr float kRowWidth = kGridEdge + 2 * style::space::kM;
constexpr float kListGap = 16;
// The longest word that can fly letter by letter; FlyWordController moves no more letters than it
// has labels.
constexpr int kFlyingLetters = 12;
constexpr int kOlderSegments = 12;
constexpr int kLineCapVertices = 12;

// Builds the target-word list. Its height above the board's bottom is 40 + kGridEdge + 24 + 16,
// which is the plate's lower margin, the keys, the plate's upper margin and the gap, so the list
// follows any change of those constants.
LetterGridLayout* BuildList(engine::GameObject* board) {
    // Right above a full-size grid; the scene moves it with the grid.
    engine::GameObject* root =
        scene_kit::Rect(board, "List", {0.5f, 0},
                        {0, kPlateBelow + kGridEdge + kPlateAbove + kListGap}, {kListWidth, kListHeight});
    auto* list = root->AddComponent<LetterGridLayout>();
    // The category band: a pill in the series' colour (LetterGridLayout
    // tints it), its name in bold white on the pill's face.
    engine::GameObject* band = scene_kit::Rect(root, "TitleBG", {0.5f, 1}, {0, 0}, {640, 80});
    list->TitleBG = scene_kit::AddSliced(band, style::sprite::kPill, style::palette::kBlue);
    list->TitleText = scene_kit::Label(band, "Text", "", style::type::kLabel);
    list->TitleText->fontStyle = engine::ui::FontStyle::Bold;
    list->TitleText->transform()->SetAnchoredPosition({0, style::shadow::kBottom * 0.25f});
    // The rows begin 88 below the list's top, which leaves 8 units under the 80-unit title band.
    engine::GameObject* rows =
        scene_kit::Rect(root, "Rows", {0.5f, 1}, {0, -88}, {kListWidth, kRowPitch * kListRows});
    list->GroupRoot = rows->transform();
    for (int i = 0; i < kListRows; ++i) {
        // Rows sit 88 apart and are 84 high, so 4 units stay free between two pills: the offsets
        // are 0, -88 and -176.
        engine::GameObject* row = scene_kit::Rect(rows, "Row" + std::to_string(i), {0.5f, 1},
                                                  {0, -kRowPitch * i}, {kRowWidth, 84});
        // A cream pill behind the row's entries, shown with the row, so that
        // the words read on any wallpaper.
        scene_kit::AddSliced(row, style::sprite::kPill, style::palette::kCream);
        auto* group = row->AddComponent<engine::ui::HorizontalLayoutGroup>();
        group->spacing = 14;
        group->childAlignment = engine::ui::TextAnchor::MiddleCenter;
        // The order of this vector is the order of the rows from top to bottom.
        list->containerTransform.push_back(row->transform());
    }
    engine::GameObject* marker =
        scene_kit::Rect(root, "HintMarker", {0.5f, 0.5f}, {0, 0}, {110, 110});
    scene_kit::AddSliced(marker, style::sprite::kMark, style::palette::kGold);
    // Hidden until a hint needs it; the list keeps the transform to move and show it.
    marker->SetActive(false);
    list->hintObjectRect = marker->transform();
    list->hintParticle = HintParticle::kTemplatePath;
    // The pool hangs under the list's root and not under a row, so the layout groups do not
    // arrange it.
    engine::GameObject* pool = root->world().CreateGameObject("EntryPool", root->transform());
    list->objectPool = pool->AddComponent<ObjectPoolSimple>(GamePuzzleWord::kTemplatePath, 0);
    return list;
}

// Makes a scale animation on an object of its own that acts on the keys through `self`. As
// PlayOnEnable is set and the object is left inactive, switching the object on is what plays the
// animation, and the tray needs to keep only the object.
GUIObjectScaleSequenceAnimation* KeysScale(engine::GameObject* parent, const char* name,
                                           engine::Transform* keys, bool fromZero,
                                           std::vector<GUIKeyFrame> frames) {
    engine::GameObject* object = parent->world().CreateGameObject(name, parent->transform());
    auto* scale = object->AddComponent<GUIObjectScaleSequenceAnimation>();
    scale->self = keys;
    scale->startFromZero = fromZero;
    scale->PlayOnEnable = true;
    scale->allSequence = std::move(frames);
    object->SetActive(false);
    return scale;
}

// Builds the grid from back to front: plate, strokes, keys, fan effect. Moving one of these blocks
// changes what covers what; with the strokes after the keys, for example, the marks would hide the
// letters.
LetterTray* BuildTray(engine::GameObject* board, engine::ObjectId fanButton) {
    engine::GameObject* root =
        scene_kit::Rect(board, "Tray", {0.5f, 0}, {0, kPlateBelow}, {kGridEdge, kGridEdge});
    auto* tray = root->AddComponent<LetterTray>();
    tray->fanButton = fanButton;
    // The grid's plate: a rounded cream panel a little larger than the keys,
    // so that the corner keys sit clear of its rounded corners and shadow.
    engine::GameObject* plate = scene_kit::Fill(root, "Plate");
    // Negative insets push the plate out past the keys: by kM at the left and right, by 40 below
    // and by 24 above. The width comes to kGridEdge + 2 * kM, the same as kRowWidth, so the list's
    // rows line up with the plate.
    plate->transform()->Stretch(-style::space::kM, -kPlateBelow, -style::space::kM, -kPlateAbove);
    scene_kit::AddPanel(plate, style::palette::kCream);

    engine::GameObject* strokes = scene_kit::Fill(root, "Strokes");
    // One canvas group sits above both the found-word marks and the selection line, so the tray
    // can fade them together without touching the keys.
    tray->LineCanvasGroup = strokes->AddComponent<engine::ui::CanvasGroup>();
    engine::GameObject* lines = scene_kit::Fill(strokes, "Lines");
    auto* marks = lines->AddComponent<LinesController>();
    marks->LinesRoot = lines->transform();
    marks->markTemplatePath = GameLine::kWordSearchTemplatePath;
    // These two settings turn the shared LinesController to this board: its marks come from the
    // word-search template and lie on the grid.
    marks->marksOnGrid = true;
    // The selection line's points are the keys' anchored positions: its
    // drawer's origin is the keys' top-left corner.
    engine::GameObject* select = scene_kit::Rect(strokes, "SelectLine", {0, 1}, {0, 0}, {0, 0});
    auto* path = select->AddComponent<GUILinePath>();
    engine::GameObject* line = scene_kit::Rect(select, "Line", {0, 1}, {0, 0}, {0, 0});
    path->Line = line->AddComponent<engine::ui::LineRenderer>();
    // Local space makes the points relative to this object, which is what lets them be the keys'
    // anchored positions and keeps the line on the grid when the board moves.
    path->Line->useWorldSpace = false;
    // Round ends, like the found words' strokes.
    path->Line->numCapVertices = kLineCapVertices;

    engine::GameObject* keys = scene_kit::Fill(root, "Keys");
    tray->letterTransform = keys->transform();
    // A sibling of "Keys" and not a child of it, so the pool's own object is neither scaled with
    // the keys nor counted among them.
    engine::GameObject* pool = root->world().CreateGameObject("KeyPool", root->transform());
    tray->objectPool = pool->AddComponent<ObjectPoolSimple>(WordGestureReceiver::kTemplatePath, 0);

    engine::GameObject* fan = scene_kit::Fill(root, "FanEffect");
    auto* wind = fan->AddComponent<FanEffectCtrl>();
    engine::GameObject* gust = scene_kit::Rect(fan, "Particle", {0, 0.5f}, {0, 0}, {10, 10});
    wind->particle = gust->AddComponent<engine::ui::ParticleEmitter>();
    // The emitter stays still until it is played, and with a rate of zero its particles come from
    // the burst alone, so one use of the fan gives one gust.
    wind->particle->loop = false;
    wind->particle->playOnAwake = false;
    wind->particle->rateOverTime = 0;
    wind->particle->bursts = {{0, 30}};
    wind->particle->startSpeed = 700;
    wind->particle->startSize = 12;
    wind->particle->startColor = Hex(0xffffff, 0.7f);
    tray->FanEffect = wind;

    // The keys grow from zero to slightly over full size, 1.04, and settle at 1. The last frame
    // has to be exactly 1, as it is the size the keys keep during play.
    tray->appear = KeysScale(root, "Appear", keys->transform(), true,
                             {GUIKeyFrame{{1.04f, 1.04f, 1}, 0.25f}, GUIKeyFrame{{1, 1, 1}, 0.1f}})
                       ->gameObject();
    // Starts from the present scale and only shrinks to 0.9; the next entrance begins from zero
    // again and so does not depend on this end value.
    tray->disappear =
        KeysScale(root, "Disappear", keys->transform(), false, {GUIKeyFrame{{0.9f, 0.9f, 1}, 0.3f}})
            ->gameObject();
    tray->letterObjectRectTransforms = {root->transform()};
    return tray;
}

void BuildOlderViews(engine::GameObject* board) {
    engine::GameObject* older = scene_kit::Fill(board, "Older");
    GUILinePathOld::Make(older->transform(), kOlderSegments);
    GameLetterGridCell::Make(older->transform(), 120);
}

// Prepares the labels that carry a found word to the list. The two vectors are filled in step, so
// index i means the same letter in both, and FlyWordController relies on that pairing.
FlyWordController* BuildFlight(engine::GameObject* play) {
    engine::GameObject* layer = scene_kit::Fill(play, "WordFlight");
    auto* flight = layer->AddComponent<FlyWordController>();
    for (int i = 0; i < kFlyingLetters; ++i) {
        engine::GameObject* letter =
            scene_kit::Rect(layer, "Letter" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, {120, 120});
        engine::ui::Text* text =
            scene_kit::AddText(letter, "", style::type::kTitle, style::palette::kInk);
        text->alignment = engine::ui::TextAnchor::MiddleCenter;
        text->fontStyle = engine::ui::FontStyle::Bold;
        // The letters fly above the board and must not catch touches meant for the keys below.
        text->raycastTarget = false;
        letter->SetActive(false);
        flight->wordText.push_back(text);
        flight->wordTextRect.push_back(letter->transform());
    }
    return flight;
}

EncourageCtrl* BuildEncourage(engine::GameObject* play) {
    engine::GameObject* layer = scene_kit::Fill(play, "Encourage");
    // The same position as EncourageCtrl's initial RabbonAnchor. The width of 720 matters beyond
    // the drawing: Play uses it as the x at which the slide ends.
    engine::GameObject* ribbon =
        scene_kit::Rect(layer, "Ribbon", {0.5f, 1}, {-28, -215}, {720, 120});
    scene_kit::AddSliced(ribbon, style::sprite::kPill, style::palette::kRed);
    engine::ui::Text* text = scene_kit::Label(ribbon, "Text", "", style::type::kHeading);
    text->fontStyle = engine::ui::FontStyle::Bold;
    ribbon->SetActive(false);
    // Its components go on last, so that its Awake finds the text's rect.
    auto* praise = layer->AddComponent<EncourageCtrl>();
    praise->Ribbon = ribbon->transform();
    praise->EncourageText = text;
    praise->TextRt = text->transform();
    return praise;
}

}  // namespace

// The drawing order of the board's parts follows from the order of the calls below, and the
// overlay's parts are separate because they must appear above the whole screen.
BoardParts BuildBoard(engine::GameObject* root, engine::GameObject* overlay,
                      engine::ObjectId fanButton) {
    // Templates come before any object, since the pools and the marks refer to them only by path.
    WordGestureReceiver::RegisterTemplate();
    GamePuzzleWord::RegisterTemplate();
    FanEffectCtrl::RegisterTemplate();
    GameLine::RegisterWordSearchTemplate();
    HintParticle::RegisterTemplate();

    BoardParts parts;
    parts.root = root;
    // The colour configuration goes on the root before the parts, so it is already there when the
    // list and the tray are created.
    root->AddComponent<ColorConfig>();
    parts.list = BuildList(root);
    parts.tray = BuildTray(root, fanButton);
    BuildOlderViews(root);
    parts.flight = BuildFlight(overlay);
    parts.praise = BuildEncourage(overlay);
    return parts;
}

}  // namespace search_board
