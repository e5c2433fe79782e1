#pragma once
// Makes the next box, from a random template, at the spawner's position.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace engine {
class GameObject;
}

namespace number_boxes {

class SpawnBox : public engine::Component {
  public:
    std::vector<std::string> boxList;  // template paths

    void Start() override;
    engine::GameObject* Spawn();
};

// A menu component: boxes fly off from its object every few seconds.
class MainMenu : public engine::Component {
  public:
    std::vector<std::string> boxList;
    float spawnDelay = 3;
    float nextSpawn = 1;
    float initialVelocity = 2;
    engine::ObjectId lastBox;

    void Update() override;
    void Play();
    void Quit();
};

}  // namespace number_boxes
