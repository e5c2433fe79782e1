#pragma once
// Writes one interface text of the language in play into the text on its
// object, as soon as the texts are loaded (they arrive from a worker thread
// a little after the scene starts), then rests. `compose` makes the shown
// text from the loaded texts; no value means "not loaded yet".
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "state/progress/InterfaceTexts.h"

class InterfaceTextLabel : public engine::Component {
  public:
    std::function<std::optional<std::string>()> compose;

    // Makes this label show `member`, shaped for a right-to-left language.
    void Show(InterfaceTexts::Text InterfaceTexts::*member);

    void Start() override { Write(); }
    void Update() override { Write(); }

    bool written() const { return written_; }

  private:
    void Write();

    bool written_ = false;
};
