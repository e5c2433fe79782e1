#pragma once
// A dictionary entry: the meanings of a word grouped by part of speech.
#include <string>
#include <vector>

struct PartOfSpeechMeaningItem {
    std::string PartOfSpeech;
    std::vector<std::string> MeaningList;
};

class PartOfSpeechMeanings {
  public:
    std::vector<PartOfSpeechMeaningItem> meaningItems;

    // Every meaning numbered from 1: "1.(noun) a farm animal\n\n2.(...". Cached.
    const std::string& Description();

  private:
    std::string _description;
};
