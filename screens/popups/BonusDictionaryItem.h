#pragma once
// One row of the bonus dictionary: a found bonus word. Its tap asks the
// popup for the word's details, which the popup does not show.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

class BonusDictionaryViewController;

class BonusDictionaryItem : public engine::Component {
  public:
    engine::ObjectId WordText;  // text
    std::string Word;
    BonusDictionaryViewController* vc = nullptr;

    void SetWord(const std::string& word);
    void checkDetail();
};
