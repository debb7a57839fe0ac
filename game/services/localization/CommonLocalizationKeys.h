#pragma once
// Codes of the translation table used by the game's own screens. Every code here has a record, with
// a text in all twelve languages, in data/localization/export_Localization.csv (a test checks it).

namespace Velmora {

struct CommonLocalizationKeys {
    // Dialogs: the back-button quit confirmation and the default dialog header.
    static constexpr const char* YES = "YES";
    static constexpr const char* NO = "NO";
    static constexpr const char* OK = "OK";
    static constexpr const char* ATTENTION_HEADER = "attention_header";
    static constexpr const char* QUIT_QUESTION = "QUIT_QUESTION";
    static constexpr const char* QUIT_CONFIRM = "QUIT_CONFIRM";
    static constexpr const char* CLOSE = "CLOSE";
    static constexpr const char* BACK = "BACK";
    // The game's dialog when progress cannot be saved (SavingStoppedNotice).
    static constexpr const char* SAVING_STOPPED = "SAVING_STOPPED";
    static constexpr const char* SAVING_STOPPED_TEXT = "SAVING_STOPPED_TEXT";

    // Main menu.
    static constexpr const char* START = "START";
    static constexpr const char* LEVEL = "LEVEL";
    // "LEVEL {0}": formatted with the level number (GetLocalizedTextFormatted).
    static constexpr const char* LEVEL_NUMBER = "LEVEL_NUMBER";
    static constexpr const char* ZONE = "ZONE";
    static constexpr const char* SCORE_HEADER = "score_header";

    // Pause.
    static constexpr const char* PAUSE = "PAUSE";
    static constexpr const char* RESUME = "RESUME";
    static constexpr const char* MAIN_MENU = "MAIN_MENU";

    // Game over.
    static constexpr const char* WIN = "WIN";
    static constexpr const char* LOSE = "LOSE";
    static constexpr const char* LEVEL_COMPLETE = "LEVEL_COMPLETE";
    static constexpr const char* LEVEL_FAILED = "LEVEL_FAILED";
    static constexpr const char* CONTINUE = "CONTINUE";
    static constexpr const char* RETRY = "RETRY";
    static constexpr const char* NEXT = "NEXT";

    // Shop and offers.
    static constexpr const char* SHOP = "SHOP";
    static constexpr const char* SKINS = "SKINS";
    static constexpr const char* UNLOCK = "UNLOCK";
    static constexpr const char* UNLOCK_RANDOM = "UNLOCK_RANDOM";
    static constexpr const char* WATCH_AD = "WATCH_AD";
    static constexpr const char* CLAIM = "CLAIM";
    static constexpr const char* NO_THANKS = "NO_THANKS";
    static constexpr const char* FREE = "FREE";
    static constexpr const char* NEW_SKIN = "NEW_SKIN";
    static constexpr const char* COINS = "COINS";
    static constexpr const char* GEMS = "GEMS";
    static constexpr const char* KEYS = "KEYS";

    // Settings.
    static constexpr const char* SETTINGS = "SETTINGS";
    static constexpr const char* LANGUAGE = "LANGUAGE";
    static constexpr const char* VIBRATION = "VIBRATION";
    static constexpr const char* ON = "ON";
    static constexpr const char* OFF = "OFF";

    // Tutorial hints, one per tutorial step.
    static constexpr const char* TUTORIAL_DRAG_TO_MOVE = "TUTORIAL_DRAG_TO_MOVE";
    static constexpr const char* TUTORIAL_SWIPE_TO_SHOOT = "TUTORIAL_SWIPE_TO_SHOOT";
    static constexpr const char* TUTORIAL_BALL_CAPTURE = "TUTORIAL_BALL_CAPTURE";
    static constexpr const char* TUTORIAL_SWIPE_TO_ATTACK = "TUTORIAL_SWIPE_TO_ATTACK";

    // clang-format off
    // Every code above, for the table check.
    static constexpr const char* All[] = {
        YES, NO, OK, ATTENTION_HEADER, QUIT_QUESTION, QUIT_CONFIRM, CLOSE, BACK, SAVING_STOPPED, SAVING_STOPPED_TEXT,
        START, LEVEL, LEVEL_NUMBER, ZONE, SCORE_HEADER,
        PAUSE, RESUME, MAIN_MENU,
        WIN, LOSE, LEVEL_COMPLETE, LEVEL_FAILED, CONTINUE, RETRY, NEXT,
        SHOP, SKINS, UNLOCK, UNLOCK_RANDOM, WATCH_AD, CLAIM, NO_THANKS, FREE, NEW_SKIN, COINS, GEMS, KEYS,
        SETTINGS, LANGUAGE, VIBRATION, ON, OFF,
        TUTORIAL_DRAG_TO_MOVE, TUTORIAL_SWIPE_TO_SHOOT, TUTORIAL_BALL_CAPTURE, TUTORIAL_SWIPE_TO_ATTACK,
    };
    // clang-format on
};

} // namespace Velmora
