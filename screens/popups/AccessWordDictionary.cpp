/*
 * Refreshes the shared word dictionary on enable; without an instance nothing happens.
 */
#include "screens/popups/AccessWordDictionary.h"

#include "state/data/WordDictionary.h"

void AccessWordDictionary::OnEnable() {
    if (WordDictionary* dictionary = WordDictionary::Instance) dictionary->FetchLastRecordBonusWord();
}
