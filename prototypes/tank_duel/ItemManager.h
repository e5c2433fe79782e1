#pragma once
// Pickups and their spawner (one class, as the scene uses it for both). The
// spawner, which has the spawn places, makes a pickup every 2 s after the
// first second while at most one that it counted lies on the field, drawing
// a kind and a place that differ from the last ones from the shared seeded
// random source. A pickup taken by a tank gives it health, damage or speed;
// however a pickup goes, it tells the spawner ("No_Item_Control").
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace tank_duel {

class ItemManager : public engine::Component {
  public:
    static constexpr int kKinds = 3;  // 0 health, 1 damage, 2 speed

    std::string Add_Health = "TankDuel/AddHealth";
    std::string Add_Damage = "TankDuel/AddDamage";
    std::string Add_Barrel = "TankDuel/AddBarrel";
    std::vector<engine::ObjectId> ItemPos;  // the spawn places (six in the scene)
    int ItemType = 0;                       // on a pickup
    int No_Item = 0;
    int Item = 0;
    int Item_Pos = 0;

    void Awake() override;
    void Start() override;
    void Create_Item();
    void OnTriggerEnter(engine::Collider& other) override;

    static const char* MessageFor(int kind);
    static const char* AudioObjectFor(int kind);

  private:
    const std::string& TemplateFor(int kind) const;
    bool taken_ = false;
};

// Plays its object's sound when sent "PlayAudio".
class PickupAudio : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace tank_duel
