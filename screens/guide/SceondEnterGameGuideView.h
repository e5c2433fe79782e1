#pragma once
// The second-play guide: it asks for one given word (the interface text
// language_second_word, the first word of level 2) with a line of text, and
// after a wrong attempt shows a pointer over that word until the player
// touches the screen again. The word found, it destroys its object (the
// guide's root), which clears the verdict's requested word.
//
// It asks only for a word that the level in play holds and that is still to
// be found; otherwise (or when the play screen leaves) it goes at once, so a
// level is never held on a word that cannot be picked.
//
// layoutContainer places the message above the bottom panel and scales the
// content to it (ScaleControl::currentRatio, bottom_panel::Height).
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

class SceondEnterGameGuideView : public engine::Component {
  public:
    static constexpr float kPanelHeight = 858;
    static constexpr float kContentScale = 0.975f;
    static constexpr float kMessageGap = 5;

    engine::ObjectId animationObject;
    engine::ObjectId container;
    engine::ObjectId msgRect;
    engine::ObjectId secondtxt;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void onWordMatch();
    void OnWordNotMatch();
    void onMouseDown();
    void AddAnchorPoint() { onMouseDown(); }
    void AddWord() { onMouseDown(); }
    void layoutContainer();

    // The message naming `word`.
    static std::string MessageText(const std::string& word);

  private:
    void Close();
};
