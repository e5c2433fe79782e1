// The coin shop: the "need more coins" message, the special-offer row, four
// coin packs and a close button. The panel's height follows the rows shown
// (IAPViewController::SetUpView); the rows stack from its top.
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/popups/IAPViewController.h"
#include "screens/popups/PopupMotion.h"
#include "screens/scenes/PopupBuilders.h"
#include "screens/scenes/SceneKit.h"

namespace screens::main_scene {
namespace {

namespace palette = style::palette;

// The coin amount and price are display text only; nothing is calculated from them. A null tag
// means the pack gets no ribbon.
struct Pack {
    const char* coins;
    const char* price;
    InterfaceTexts::Text InterfaceTexts::*tag;  // "hot", "best" or none
};

// The position in this table sets both the place in the list and the size of the coin picture: the
// first pack shows one coin and the fourth shows four.
const Pack kPacks[] = {
    {"500", "$0.99", nullptr},
    {"1200", "$1.99", &InterfaceTexts::language_hot},
    {"2500", "$3.99", nullptr},
    {"6500", "$7.99", &InterfaceTexts::language_best},
};

// The step between packs. Each card is 40 shorter, so 192 is card and 40 is the gap in which a tag
// can stick out.
constexpr float kPackHeight = 232;
// How far the column of rows starts below the panel's top edge, which keeps the title clear.
constexpr float kTitleRoom = 190;

// A pack's coins: a stack of `count` coins, each a little above and beside
// the one before ("Coin/Coin<i>", the last on top).
void CoinStack(engine::GameObject* row, int count) {
    // The stack is centred in a 120 square whatever the count. Four coins span 84 + 3 * 9 = 111
    // across and 84 + 3 * 10 = 114 up, which still fits; a fifth would make it 124 tall and spill
    // over.
    engine::GameObject* stack =
        scene_kit::Rect(row, "Coin", {0, 0.5f}, {style::space::kL, 0}, {120, 120});
    constexpr float kCoin = 84;
    constexpr engine::Vector2 kStep{9, 10};
    for (int i = 0; i < count; ++i) {
        // The coin's place counted from the middle of the stack. For four coins it runs -1.5,
        // -0.5, 0.5, 1.5, giving x offsets from -13.5 to 13.5; a single coin gets 0 and sits in
        // the centre.
        const float at = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
        engine::GameObject* coin =
            scene_kit::Rect(stack, "Coin" + std::to_string(i), {0.5f, 0.5f},
                            {kStep.x * at, kStep.y * at}, {kCoin, kCoin});
        coin->transform()->SetPivot({0.5f, 0.5f});
        scene_kit::AddSprite(coin, style::sprite::kCoin);
    }
}

// Builds one card at its slot in the list: index 0 at the top, then -232, -464 and -696. The coin
// picture takes index + 1 because the index counts from zero.
void BuildPack(engine::GameObject* list, const Pack& pack, int index) {
    engine::GameObject* row =
        scene_kit::Rect(list, "Pack" + std::to_string(index), {0.5f, 1},
                        {0, -kPackHeight * static_cast<float>(index)}, {860, kPackHeight - 40});
    scene_kit::AddPanel(row, palette::kWhite);
    CoinStack(row, index + 1);
    engine::GameObject* amount = scene_kit::Rect(row, "Coins", {0, 0.5f}, {190, 4}, {300, 110});
    engine::ui::Text* coins = PanelText(amount, pack.coins, style::type::kHeading);
    coins->alignment = engine::ui::TextAnchor::MiddleLeft;
    coins->fontStyle = engine::ui::FontStyle::Bold;
    if (pack.tag) {
        // Raised 16 above the card's top edge, less than the 40 between cards, so it does not
        // reach the card above.
        engine::GameObject* tag = scene_kit::Rect(row, "Tag", {0, 1}, {0, 16}, {280, 64});
        scene_kit::AddSliced(tag, style::sprite::kPill, palette::kRed);
        engine::GameObject* caption = scene_kit::Rect(tag, "Text", {0.5f, 0.5f}, {0, 3}, {240, 50});
        scene_kit::AddText(caption, "", style::type::kSmall)->fontStyle =
            engine::ui::FontStyle::Bold;
        // The fallback tells only two tags apart: whatever is not language_hot reads "BEST". A
        // third kind of tag needs its own case here.
        AddPopupText(caption, pack.tag, pack.tag == &InterfaceTexts::language_hot ? "HOT" : "BEST");
    }
    // Purchases are not part of the game: the price button buys nothing.
    scene_kit::Button(row, "BuyBtn", {1, 0.5f}, {-style::space::kM, 0}, {260, 120},
                      palette::kGreen, pack.price, nullptr, nullptr);
}

}  // namespace

// Makes one direction of the popup's animation as its own object. It hangs under the popup, beside
// the panel it targets by id, and stays inactive until something switches it on.
engine::GameObject* PopupMotionObject(engine::GameObject* popup, const char* name, engine::GameObject* panel,
                           bool appear) {
    engine::GameObject* object = popup->world().CreateGameObject(name, popup->transform());
    auto* motion = object->AddComponent<PopupMotion>();
    motion->target = panel->id();
    // The two directions mirror each other: appearing goes from scale 0.85 and alpha 0 to 1 and 1
    // in 0.3 s, disappearing runs the same values backwards in 0.45 s. Changing one end value
    // means changing its counterpart too, or the panel jumps between the two.
    motion->fromScale = appear ? 0.85f : 1;
    motion->toScale = appear ? 1 : 0.85f;
    motion->fromAlpha = appear ? 0 : 1;
    motion->toAlpha = appear ? 1 : 0;
    motion->seconds = appear ? 0.3f : 0.45f;
    object->SetActive(false);
    return object;
}

// Builds all the rows, whether or not they will be shown, and gives their ids to the controller,
// which decides on the layout. The popup comes back inactive.
engine::GameObject* BuildShopPopup(engine::GameObject* popups) {
    const PopupFrame frame =
        MakePopupFrame(popups, "Shop", {IAPViewController::kWidth, IAPViewController::kHeight},
                       "SHOP");
    engine::GameObject* popup = frame.popup;
    engine::GameObject* panel = frame.panel;
    panel->AddComponent<engine::ui::CanvasGroup>();
    auto* controller = popup->AddComponent<IAPViewController>();
    controller->View = panel->id();
    AddPopupText(frame.title->gameObject(), &InterfaceTexts::language_shop, "SHOP");

    // The rows under the title, in a column whose top follows the panel's.
    engine::GameObject* column =
        scene_kit::Rect(panel, "Rows", {0.5f, 1}, {0, -kTitleRoom}, {900, 1200});
    // This row, the sale row and the pack list all start at y 0 of the column, on top of one
    // another. They are spread out only when the controller lays them out.
    engine::GameObject* need =
        scene_kit::Rect(column, "NeedMoreCoins", {0.5f, 1}, {0, 0}, {860, 86});
    PanelText(need, "", style::type::kLabel, palette::kRed)->fontStyle =
        engine::ui::FontStyle::Bold;
    // Supplies the text left empty just above; the sale caption below is filled in the same way.
    AddPopupText(need, &InterfaceTexts::language_need_more_coins, "You need more coins");
    // The special offer's row: a red card with a gift before its caption.
    engine::GameObject* sale = scene_kit::Rect(column, "OnSale", {0.5f, 1}, {0, 0}, {860, 160});
    scene_kit::AddPanel(sale, palette::kRed);
    engine::GameObject* gift = scene_kit::Rect(sale, "Gift", {0, 0.5f}, {style::space::kL, 6},
                                               {120, 120});
    GiftPicture(gift, palette::kGold, palette::kWhite);
    engine::GameObject* saleText = scene_kit::Rect(sale, "Text", {0.5f, 0.5f}, {60, 6}, {600, 120});
    scene_kit::AddText(saleText, "", style::type::kHeading)->fontStyle =
        engine::ui::FontStyle::Bold;
    AddPopupText(saleText, &InterfaceTexts::language_sale, "SALE");
    // Four packs at 232 make the list 928 tall, counting the 40 gap after the last card. The
    // height follows the table when packs are added.
    engine::GameObject* packs = scene_kit::Rect(column, "Packs", {0.5f, 1}, {0, 0},
                                                {900, kPackHeight * std::size(kPacks)});
    for (size_t i = 0; i < std::size(kPacks); ++i)
        BuildPack(packs, kPacks[i], static_cast<int>(i));
    // These ids must be set before the controller lays out the popup, as they are how it finds the
    // rows.
    controller->needMoreCoinMsg = need->id();
    controller->onSale = sale->id();
    controller->packs = packs->id();

    PopupCloseButton(panel, controller, [controller] { controller->CloseView(); });
    // Both motions target the same panel and differ only in direction.
    controller->AppearController = PopupMotionObject(popup, "Appear", panel, true)->id();
    controller->DisappearController = PopupMotionObject(popup, "Disappear", panel, false)->id();
    popup->SetActive(false);
    return popup;
}

}  // namespace screens::main_scene
