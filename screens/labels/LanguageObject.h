#pragma once
// Writes the interface texts of the language in play into the labels of the
// screens and popups, once: as soon as the texts are loaded (they arrive
// from the dictionary's worker thread, usually before the first frame),
// shaped for a right-to-left language unless noted. A later change of
// language or of the chapter reward does not rewrite them. A field left
// unset (a label the scene does not have) is skipped.
//
//   obj_more_20/30/50  "20% ", "30% ", "50% " and the shaped "more";
//   obj_collect_x      right-to-left: the shaped "collect {0}" text, a space
//                      and the chapter reward; otherwise the text with the
//                      reward in its "{0}" (not shaped);
//   obj_sale_on_*      the "sale" text, not shaped.
#include "platform/engine/Component.h"
#include "platform/engine/ObjectId.h"

class LanguageObject : public engine::Component {
  public:
    engine::ObjectId obj_daily_reward, obj_pick_your_gift, obj_collect;
    engine::ObjectId obj_brilliance_home, obj_brilliance_complete;
    engine::ObjectId obj_settings, obj_music, obj_sound, obj_notifications;
    engine::ObjectId obj_privacy_policy, obj_contact_us;
    engine::ObjectId obj_shop, obj_more_20, obj_more_30, obj_more_50, obj_hot, obj_best;
    engine::ObjectId obj_next, obj_chapter_complete, obj_collect_x;
    engine::ObjectId obj_bonus_words_title, obj_bonus_words_content;
    engine::ObjectId obj_rate_content, obj_rate_us;
    engine::ObjectId obj_sale_on_sale, obj_sale_on_shop;
    engine::ObjectId obj_need_more_coins;

    void Start() override;
    void Update() override;

    bool written() const { return written_; }

  private:
    void WriteAll();

    bool written_ = false;
};
