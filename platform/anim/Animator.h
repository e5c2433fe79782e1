#pragma once
// An animation state machine on an object: it plays the clip of its current
// state, follows the controller's transitions as the parameters change, and
// sends the clips' events (SendMessage) to its object. One layer.
#include <string>
#include <vector>

#include "platform/anim/AnimationDriver.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipCursor.h"
#include "platform/engine/Component.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    int nameHash = 0;
    std::string tag;
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;

    bool IsName(const std::string& n) const { return n == name; }
    bool IsTag(const std::string& t) const { return t == tag; }
};

class Animator : public Component, private Animated {
  public:
    // A stable id for a parameter or state name.
    static int StringToHash(const std::string& name);

    void SetController(ControllerPtr controller);
    const AnimatorController* controller() const { return controller_.get(); }
    float speed = 1;

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    // The same by hash (StringToHash of the name).
    void SetBool(int hash, bool value);
    void SetTrigger(int hash);
    void SetFloat(int hash, float value);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // Jumps to a state at once.
    void Play(const std::string& stateName, float normalizedTime = 0);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Param {
        AnimatorParameter desc;
        float value = 0;
        int hash = 0;
    };
    void Tick(float deltaTime) override;
    Param* FindParam(const std::string& name);
    const Param* FindParam(const std::string& name) const;
    Param* FindParam(int hash);
    void Enter(const AnimatorStateDesc* state, float normalizedTime);
    bool Holds(const AnimatorTransition& t) const;
    void Consume(const AnimatorTransition& t);
    bool TryTransition();

    ControllerPtr controller_;
    std::vector<Param> params_;
    const AnimatorStateDesc* current_ = nullptr;
    ClipCursor cursor_;
};

}  // namespace engine
