#pragma once
// The prototype mini-games the launcher can start (tessaly --prototype
// NAME). Each has its own scene table, whose index 0 is its first scene,
// and the window shape it is made for.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/SceneTable.h"

namespace prototypes {

struct PrototypeInfo {
    std::string name;
    std::string summary;
    int windowWidth = 540;
    int windowHeight = 960;
    std::function<engine::SceneTable()> scenes;
};

// Every prototype, in the order `--prototype list` shows them.
const std::vector<PrototypeInfo>& All();
// The prototype of that name, or null.
const PrototypeInfo* Find(const std::string& name);

}  // namespace prototypes
