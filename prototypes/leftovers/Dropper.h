#pragma once
// Scene glue of the catch scene: drops a ball from a random place above
// the view every `period` seconds, and counts the balls that vanish above
// the ground (caught) into the row display's blockNum.
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

namespace leftovers {

class Dropper : public engine::Component {
  public:
    std::string dropTemplate;
    float period = 1.2f;
    float halfWidth = 4;
    float groundY = -3.5f;
    engine::ObjectId counter;  // the object with the QoGameController
    int caught = 0;

    void Start() override;
    void Update() override;

  private:
    struct Drop {
        engine::ObjectId id;
        float lastY;
    };
    std::vector<Drop> drops_;
    float next_ = 0.5f;
};

}  // namespace leftovers
