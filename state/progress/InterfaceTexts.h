#pragma once
// The localised interface texts that the screens show. A text that the
// language's file does not hold stays absent (std::nullopt).
//
// A set is published whole (GameData::PublishInterfaceTexts) and never changed
// afterwards, so a reader that holds one sees either no text or every text of
// that set, never a set half written by the loader thread.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct InterfaceTexts {
    using Text = std::optional<std::string>;

    Text language_play;
    Text language_level_x;
    Text language_comming_soon;
    Text language_daily_reward;
    Text language_pick_your_gift;
    Text language_congratulation;
    Text language_collect;
    Text language_brilliance;
    Text language_settings;
    Text language_music;
    Text language_sound;
    Text language_notifications;
    Text language_privacy_policy;
    Text language_contact_us;
    Text language_support;
    Text language_not_delete;
    Text language_shop;
    Text language_more;
    Text language_hot;
    Text language_best;
    Text language_video_coins;
    Text language_watch;
    Text language_first_word_1;
    Text language_first_word_2;
    Text language_next;
    Text language_notification1;
    Text language_notification2;
    Text language_notification3;
    Text language_chapter_complete;
    Text language_collect_x;
    Text language_bonus_words_title;
    Text language_bonus_words_content;
    Text language_wrong_word_length;
    Text language_bonus_found_guide;
    Text language_got_it;
    Text language_bonus_word_already_found;
    Text language_rate_content;
    Text language_rate_us;
    Text language_sale;
    Text language_first_word;
    Text language_second_word;
    Text language_need_more_coins;
    Text language_play_guide_1;
    Text language_play_guide_2;
    Text language_play_guide_3;
    Text language_themeguide;

    // Not in the language file: the tutorial boards set them to the first
    // three words of their level.
    Text language_guide_first_word;
    Text language_guide_second_word;
    Text language_guide_third_word;

    // One member that the interface-text file fills.
    struct FileEntry {
        std::string_view jsonKey;
        Text InterfaceTexts::*text;
    };
    // The 46 file members in loading order.
    static const std::vector<FileEntry>& FileEntries();
};
