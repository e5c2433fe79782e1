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

using scene_kit::Hex;

struct Pack {
    const char* coins;
    const char* price;
    InterfaceTexts::Text InterfaceTexts::*tag;  // "hot", "best" or none
};

const Pack kPacks[] = {
    {"500", "$0.99", nullptr},
    {"1200", "$1.99", &InterfaceTexts::language_hot},
    {"2500", "$3.99", nullptr},
    {"6500", "$7.99", &InterfaceTexts::language_best},
};

constexpr float kPackHeight = 200;
constexpr float kTitleRoom = 190;

void BuildPack(engine::GameObject* list, const Pack& pack, int index) {
    engine::GameObject* row =
        scene_kit::Rect(list, "Pack" + std::to_string(index), {0.5f, 1},
                        {0, -kPackHeight * static_cast<float>(index)}, {860, kPackHeight - 24});
    scene_kit::AddImage(row, Hex(0x000000, 0.25f), false);
    engine::GameObject* coin = scene_kit::Rect(row, "Coin", {0, 0.5f}, {30, 0}, {100, 100});
    scene_kit::AddImage(coin, Hex(0xffc83d), false);
    engine::GameObject* amount = scene_kit::Rect(row, "Coins", {0, 0.5f}, {160, 0}, {300, 110});
    scene_kit::AddText(amount, pack.coins, 64)->alignment = engine::ui::TextAnchor::MiddleLeft;
    if (pack.tag) {
        engine::GameObject* tag = scene_kit::Rect(row, "Tag", {0, 1}, {0, 0}, {240, 56});
        scene_kit::AddImage(tag, Hex(0xe8553d), false);
        engine::GameObject* caption = scene_kit::Fill(tag, "Text");
        scene_kit::AddText(caption, "", 36);
        AddPopupText(caption, pack.tag, pack.tag == &InterfaceTexts::language_hot ? "HOT" : "BEST");
    }
    // Purchases are not part of the game: the price button buys nothing.
    scene_kit::Button(row, "BuyBtn", {1, 0.5f}, {-24, 0}, {260, 120}, Hex(0x3fb55a), pack.price,
                      nullptr, nullptr);
}

}  // namespace

engine::GameObject* PopupMotionObject(engine::GameObject* popup, const char* name, engine::GameObject* panel,
                           bool appear) {
    engine::GameObject* object = popup->world().CreateGameObject(name, popup->transform());
    auto* motion = object->AddComponent<PopupMotion>();
    motion->target = panel->id();
    motion->fromScale = appear ? 0.85f : 1;
    motion->toScale = appear ? 1 : 0.85f;
    motion->fromAlpha = appear ? 0 : 1;
    motion->toAlpha = appear ? 1 : 0;
    motion->seconds = appear ? 0.3f : 0.45f;
    object->SetActive(false);
    return object;
}


engine::GameObject* BuildShopPopup(engine::GameObject* popups) {
    engine::GameObject* popup = scene_kit::Fill(popups, "Shop");
    scene_kit::AddImage(popup, Hex(0x000000, 0.6f));
    engine::GameObject* panel =
        scene_kit::Rect(popup, "Panel", {0.5f, 0.5f}, {0, 0},
                        {IAPViewController::kWidth, IAPViewController::kHeight});
    scene_kit::AddImage(panel, Hex(0x2c4a6b));
    panel->AddComponent<engine::ui::CanvasGroup>();
    auto* controller = popup->AddComponent<IAPViewController>();
    controller->View = panel->id();
    engine::GameObject* title = scene_kit::Rect(panel, "Title", {0.5f, 1}, {0, -40}, {800, 130});
    scene_kit::AddText(title, "SHOP", 72);
    AddPopupText(title, &InterfaceTexts::language_shop, "SHOP");

    // The rows under the title, in a column whose top follows the panel's.
    engine::GameObject* column =
        scene_kit::Rect(panel, "Rows", {0.5f, 1}, {0, -kTitleRoom}, {900, 1200});
    engine::GameObject* need =
        scene_kit::Rect(column, "NeedMoreCoins", {0.5f, 1}, {0, 0}, {860, 86});
    scene_kit::AddText(need, "", 48, Hex(0xffd36b));
    AddPopupText(need, &InterfaceTexts::language_need_more_coins, "You need more coins");
    engine::GameObject* sale = scene_kit::Rect(column, "OnSale", {0.5f, 1}, {0, 0}, {860, 160});
    scene_kit::AddImage(sale, Hex(0xe8553d), false);
    engine::GameObject* saleText = scene_kit::Fill(sale, "Text");
    scene_kit::AddText(saleText, "", 60);
    AddPopupText(saleText, &InterfaceTexts::language_sale, "SALE");
    engine::GameObject* packs = scene_kit::Rect(column, "Packs", {0.5f, 1}, {0, 0}, {900, 820});
    for (size_t i = 0; i < std::size(kPacks); ++i)
        BuildPack(packs, kPacks[i], static_cast<int>(i));
    controller->needMoreCoinMsg = need->id();
    controller->onSale = sale->id();
    controller->packs = packs->id();

    scene_kit::Button(panel, "CloseBtn", {1, 1}, {-20, -20}, {110, 110}, Hex(0x000000, 0.3f),
                      scene_kit::kCloseGlyph, controller,
                      [controller] { controller->CloseView(); });
    controller->AppearController = PopupMotionObject(popup, "Appear", panel, true)->id();
    controller->DisappearController = PopupMotionObject(popup, "Disappear", panel, false)->id();
    popup->SetActive(false);
    return popup;
}

}  // namespace screens::main_scene
