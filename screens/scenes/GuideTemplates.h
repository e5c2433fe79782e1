#pragma once
// The guide templates that the guide presenter shows into "Guide/GuideCanvas"
// (GuideViewController::TemplatePath), built in code. Each root stretches
// over the guide canvas and carries a GuideViewScript with its guide type:
//   FirstEnterGame_New            "FirstEnterGame1": the first-play tutorial
//                                 (dimmed overlay, the step's text, the finger);
//   TitleThemeGuide               "FirstEnterGame2": the theme title's note with
//                                 its button, and the second-play guide that
//                                 asks for the first word of level 2;
//   FirstEnterGame_2              "FirstEnterGame2": the second-play guide alone;
//   BonusWordFirstFoundGuide      "FirstFoundBonusWord";
//   FreeCoinsRewardVideoPanel     "RewardVideo" (closing switches it off, so that
//                                 the presenter can show it again);
//   UseWholewordGuide             "Fan";
//   UseShuffleOrHintGuide         "ShuffleHint";
//   UseHintGuide                  "Hint";
//   ChallengeWordFirstFoundGuide  "ChallengeWord";
//   FirstCompleteOneSeries        "FirstCompleteOneSeries".
// The first-play guides leave the board usable; the others dim the screen
// and close with their button. Object names inside a guide are stable
// ("Overlay", "Content/Text", "FingerFrame/Finger", "ThemePanel/GotItBtn",
// "Message/Text", "Container/Pointer", "Panel/GotItBtn").
#include "platform/engine/World.h"

namespace screens {

inline constexpr const char* kRewardVideoGuideType = "RewardVideo";
inline constexpr const char* kChallengeWordGuideType = "ChallengeWord";
inline constexpr const char* kFirstCompleteOneSeriesGuideType = "FirstCompleteOneSeries";
inline constexpr const char* kFirstFoundBonusWordGuideType = "FirstFoundBonusWord";

// Registers every guide template with the world (once per world).
void RegisterGuideTemplates(engine::World& world);

}  // namespace screens
