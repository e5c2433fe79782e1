/*
 * Joins the meanings into one text on the first call that finds any; meaningItems must be complete
 * by then, since later calls return the kept text.
 */
#include "state/data/PartOfSpeechMeanings.h"

const std::string& PartOfSpeechMeanings::Description() {
    if (!_description.empty()) return _description;
    int number = 0;
    for (const PartOfSpeechMeaningItem& item : meaningItems) {
        for (const std::string& meaning : item.MeaningList) {
            _description +=
                std::to_string(++number) + ".(" + item.PartOfSpeech + ") " + meaning + "\n\n";
        }
    }
    return _description;
}
