/*
 * Gives code names to the clip files and to the kinds of interface click, so callers need not
 * spell out file names.
 */
#pragma once
// Names of the game's sound clips ("AudioClip/" + name) and the interface
// sound kinds.

struct SoundKey {
    static constexpr const char* background = "bgm";
    // PlayUISoundEffect uses this clip for both play_click and next_click.
    static constexpr const char* play = "gotoplay";
    // Shared by the buy, close and general interface clicks.
    static constexpr const char* click = "click";
    // The boards append one digit, 0 to 7.
    static constexpr const char* letter_x = "slide";
    // Same text as letter_x, so replacing the clips under this stem changes both.
    static constexpr const char* unletter_x = "slide";
    static constexpr const char* shuffle = "refresh";
    static constexpr const char* daily = "dailyreward";
    static constexpr const char* open = "openbox";
    static constexpr const char* word_right = "game_word_right";
    static constexpr const char* word_wrong = "game_word_wrong";
    static constexpr const char* word_already = "game_word_already";
    static constexpr const char* word_bonus = "game_word_bonus";
    static constexpr const char* hint = "gamehint";
    static constexpr const char* win = "gamewin";
    static constexpr const char* welldone = "great";
    static constexpr const char* coin = "coin";
    static constexpr const char* coindone = "coindone";
};

// A new kind also needs a case in PlayUISoundEffect, which plays nothing for a value it does not
// list.
enum class UIAFX { buy_click = 0, close_click = 1, ui_click = 2, play_click = 3, next_click = 4 };
