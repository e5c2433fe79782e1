/*
 * Keeps a row's word, writes it to the label and passes it to vc on a tap.
 */
#include "screens/popups/BonusDictionaryItem.h"

#include "screens/popups/BonusDictionaryViewController.h"
#include "screens/popups/PopupKit.h"

void BonusDictionaryItem::SetWord(const std::string& word) {
    Word = word;
    popup_kit::Write(world(), WordText, word);
}

void BonusDictionaryItem::checkDetail() {
    if (vc) vc->CheckDetailForWord(Word);
}
