/*
 * Spawns pickups on a timer and hands their bonus to the tank that takes them. One class plays
 * both roles: with places in ItemPos it is the spawner, and with none it is a pickup. A taken
 * pickup sends No_Item_Control to the spawner, found by name, which lowers the count and makes
 * room for a new one. PickupAudio plays its sound when told to by message.
 */
#include "prototypes/tank_duel/ItemManager.h"

#include "platform/audio/SoundSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

namespace tank_duel {
namespace {

constexpr float kFirstItem = 1;
constexpr float kItemPeriod = 2;
constexpr int kMaxCounted = 1;  // a pickup is made while at most this many are counted

// A value in [0, count) other than `last` (any value when count is 1).
int DrawOtherThan(int last, int count) {
    int value = engine::Random::Range(0, count);
    // With one value a redraw could never differ, so count > 1 keeps the loop from running
    // forever. With last 1 of 3 the result is 0 or 2.
    while (count > 1 && value == last)
        value = engine::Random::Range(0, count);
    return value;
}

}  // namespace

const char* ItemManager::MessageFor(int kind) {
    // Kinds other than 0 and 1 fall to the last case here and in the two functions below, so the
    // three must keep the same order; kind 2 pairs Add_Speed with the Add_Barrel template.
    switch (kind) {
        case 0:
            return "Add_Health";
        case 1:
            return "Add_Damage";
        default:
            return "Add_Speed";
    }
}

const char* ItemManager::AudioObjectFor(int kind) {
    switch (kind) {
        case 0:
            return "AddHealthAudio";
        case 1:
            return "AddDamageAudio";
        default:
            return "AddSpeedAudio";
    }
}

const std::string& ItemManager::TemplateFor(int kind) const {
    switch (kind) {
        case 0:
            return Add_Health;
        case 1:
            return Add_Damage;
        default:
            return Add_Barrel;
    }
}

void ItemManager::Awake() {
    AnswerMessage("No_Item_Control", [this] {
        if (No_Item > 0) --No_Item;
    });
}

void ItemManager::Start() {
    if (ItemPos.empty()) return;  // a pickup, not the spawner
    InvokeRepeating("Create_Item", kFirstItem, kItemPeriod, [this] { Create_Item(); });
}

void ItemManager::Create_Item() {
    if (ItemPos.empty()) return;
    Item = DrawOtherThan(Item, kKinds);
    Item_Pos = DrawOtherThan(Item_Pos, static_cast<int>(ItemPos.size()));
    // Counts 0 and 1 pass, so the count stops at two. The draws above happen even when this ends
    // the call.
    if (No_Item > kMaxCounted) return;
    engine::GameObject* place = world().Get(ItemPos[static_cast<size_t>(Item_Pos)]);
    if (!place) return;
    engine::GameObject* pickup = world().Instantiate(TemplateFor(Item));
    if (!pickup) return;
    pickup->transform()->SetPosition(place->transform()->position());
    pickup->transform()->SetRotation(place->transform()->rotation());
    ++No_Item;
}

void ItemManager::OnTriggerEnter(engine::Collider& other) {
    if (!ItemPos.empty() || taken_) return;  // the spawner is no pickup
    taken_ = true;
    // ItemType is still read below, so this relies on Destroy taking effect later.
    world().Destroy(gameObject());
    engine::GameObject* taker = other.gameObject();
    const bool byTank = taker->CompareTag("tank");
    if (byTank)
        taker->SendMessage(MessageFor(ItemType), engine::SendMessageOptions::DontRequireReceiver);
    // The spawner hears of it whoever touched the pickup; the bonus and the sound are for a tank
    // alone.
    if (engine::GameObject* spawner = world().Find("ItemManager"))
        spawner->SendMessage("No_Item_Control", engine::SendMessageOptions::DontRequireReceiver);
    if (!byTank) return;
    if (engine::GameObject* audio = world().Find(AudioObjectFor(ItemType)))
        audio->SendMessage("PlayAudio", engine::SendMessageOptions::DontRequireReceiver);
}

void PickupAudio::Awake() {
    AnswerMessage("PlayAudio", [this] {
        if (auto* source = GetComponent<engine::SoundSource>()) source->Play();
    });
}

}  // namespace tank_duel
