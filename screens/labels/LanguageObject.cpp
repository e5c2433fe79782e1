/*
 * Copies the loaded interface texts into a fixed set of labels in a single pass. Start() tries
 * first and Update() tries on each later frame until TextsLoaded() is true; WriteAll() then sets
 * `written_`, and no path here clears it. Texts come through screen_texts and reach the labels
 * through label_kit, which skips ids that name no object.
 */
#include "screens/labels/LanguageObject.h"

#include <string>

#include "platform/engine/World.h"
#include "platform/text/Format.h"
#include "screens/home/ScreenTexts.h"
#include "screens/labels/LabelKit.h"
#include "state/data/WordDictionary.h"
#include "state/lang/BackgroundControl.h"
#include "state/progress/ConfigAccess.h"

namespace {

using Member = InterfaceTexts::Text InterfaceTexts::*;

bool TextsLoaded() {
    const WordDictionary* dictionary = WordDictionary::Instance;
    // Having no dictionary counts as loaded, so the pass is not held back when there is nothing to
    // wait for.
    return !dictionary || dictionary->TextsParsed();
}

std::string Text(Member member) {
    // A text the language lacks becomes an empty string, so its label is blanked rather than left
    // with the scene's content.
    return screen_texts::Find(member).value_or("");
}

std::string CollectRewardText() {
    const std::string label = Text(&InterfaceTexts::language_collect_x);
    const std::string coins = label_kit::Number(ConfigAccess::Values().ChapterRewardCoins);
    // With a reward of 25, "Collect {0}" becomes "Collect 25" in the last line; in this branch the
    // amount follows the shaped label and Format() is not called.
    if (BackgroundControl::is_ar_language) return screen_texts::Shaped(label) + " " + coins;
    return engine::Format(label, coins);
}

}  // namespace

void LanguageObject::Start() {
    if (TextsLoaded()) WriteAll();
}

void LanguageObject::Update() {
    if (!written_ && TextsLoaded()) WriteAll();
}

void LanguageObject::WriteAll() {
    // Set up front: the pass runs once even if some texts came back empty.
    written_ = true;
    engine::World& w = world();
    const auto shaped = [&w](engine::ObjectId label, Member member) {
        label_kit::Write(w, label, screen_texts::Shaped(Text(member)));
    };
    using T = InterfaceTexts;
    shaped(obj_daily_reward, &T::language_daily_reward);
    shaped(obj_pick_your_gift, &T::language_pick_your_gift);
    shaped(obj_collect, &T::language_collect);
    shaped(obj_brilliance_home, &T::language_brilliance);
    shaped(obj_brilliance_complete, &T::language_brilliance);
    shaped(obj_settings, &T::language_settings);
    shaped(obj_music, &T::language_music);
    shaped(obj_sound, &T::language_sound);
    shaped(obj_notifications, &T::language_notifications);
    shaped(obj_privacy_policy, &T::language_privacy_policy);
    shaped(obj_contact_us, &T::language_contact_us);
    shaped(obj_shop, &T::language_shop);
    // Shaped once and reused; the percentage stays outside the shaping.
    const std::string more = screen_texts::Shaped(Text(&T::language_more));
    label_kit::Write(w, obj_more_20, "20% " + more);
    label_kit::Write(w, obj_more_30, "30% " + more);
    label_kit::Write(w, obj_more_50, "50% " + more);
    shaped(obj_hot, &T::language_hot);
    shaped(obj_best, &T::language_best);
    shaped(obj_next, &T::language_next);
    shaped(obj_chapter_complete, &T::language_chapter_complete);
    label_kit::Write(w, obj_collect_x, CollectRewardText());
    shaped(obj_bonus_words_title, &T::language_bonus_words_title);
    shaped(obj_bonus_words_content, &T::language_bonus_words_content);
    shaped(obj_rate_content, &T::language_rate_content);
    shaped(obj_rate_us, &T::language_rate_us);
    label_kit::Write(w, obj_sale_on_sale, Text(&T::language_sale));
    label_kit::Write(w, obj_sale_on_shop, Text(&T::language_sale));
    shaped(obj_need_more_coins, &T::language_need_more_coins);
}
