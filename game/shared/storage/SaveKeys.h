#pragma once
// Every key the game stores (the stored-keys table). Keys are built by plain
// concatenation; the helpers below build the composed ones exactly as the table says.
//
// | Key                                  | Kind    | Absent         | Owner of the constant            |
// |--------------------------------------|---------|----------------|----------------------------------|
// | vlm.startingGameState                | int     | 1 (MainMenu)   | SaveKeys::startingGameSate       |
// | vlm.level / vlm.zone                 | int     | 0              | SaveKeys::level / zone           |
// | vlm.resource.<Coin|Key|Gem>          | int     | 0              | SaveKeys::resource               |
// | vlm.collectible_<zone>_<level>_<pos> | bool    | false          | SaveKeys::collectibleID          |
// | vlm.unlockedSkin<skin>               | bool    | false          | SaveKeys::unlockedSkin           |
// | vlm.currentSkin                      | text    | (HasKey)       | SaveKeys::currentSkin            |
// | vlm.skinPriceMultiplier<rarity>      | int     | 1              | SaveKeys::skinPriceMultiplier    |
// | vlm.skinUnlockTokens<skin>           | int     | 0              | SaveKeys::skinUnlockTokens       |
// | vlm.skinRVDelay<rarity>              | date    | tick count 0   | SaveKeys::skinRVDelay            |
// | vlm.haptic                           | bool    | false          | SaveKeys::hapticFeedback         |
// | qz.hapticFeedback (button's key)     | bool    | false          | ToggleHapticButton.persistentName|
// | vlm.soundVolume                      | float   | 1              | SaveKeys::soundVolume            |
// | vlm.soundMuted / vlm.musicMuted      | bool    | false          | SaveKeys::soundMuted / musicMuted|
// | vlm.reducedMotion                    | bool    | false          | SaveKeys::reducedMotion          |
// | vlm.tutorial<Step>                   | bool    | false          | SaveKeys::tutorial...            |
// | vlm.language.current                 | int     | default lang.  | LocalizationService::saveKey     |
// | vlm.debugCohort                      | text    | no cohort      | SaveKeys::debugCohort            |
// | __objects                            | text    | —              | StorageBase::ObjectsKey          |
//
// The constants owned by other classes are repeated here (marked) so the whole table is in one
// place; their owners should define theirs from these.

#include <array>
#include <string>
#include <string_view>

namespace Velmora {

struct SaveKeys {
    // Int: the GameState number to start in (absent: 1, MainMenu). Nothing in the game writes it.
    static constexpr const char* startingGameSate = "vlm.startingGameState";
    // Ints: the current level and zone numbers (absent: 0).
    static constexpr const char* level = "vlm.level";
    static constexpr const char* zone = "vlm.zone";
    // Int per resource: "{0}.{1}" of this and the ResourceType member name (ResourceKey).
    static constexpr const char* resource = "vlm.resource";
    // Bool per collectible: this + zone + "_" + level + "_" + position (CollectibleKey).
    static constexpr const char* collectibleID = "vlm.collectible_";
    // Bool per skin: this + skin name.
    static constexpr const char* unlockedSkin = "vlm.unlockedSkin";
    // Text: the worn skin's name (tested with HasKey).
    static constexpr const char* currentSkin = "vlm.currentSkin";
    // Int per rarity: this + Rarity member name (absent: 1).
    static constexpr const char* skinPriceMultiplier = "vlm.skinPriceMultiplier";
    // Int per skin: this + skin name (absent: 0).
    static constexpr const char* skinUnlockTokens = "vlm.skinUnlockTokens";
    // Date per rarity: this + Rarity member name (absent: tick count 0).
    static constexpr const char* skinRVDelay = "vlm.skinRVDelay";
    // Bool: haptic feedback is switched off (absent: false).
    static constexpr const char* hapticFeedback = "vlm.haptic";
    // Float: the volume of sound and music, 0..1 (absent: 1).
    static constexpr const char* soundVolume = "vlm.soundVolume";
    // Bools: sound effects / music switched off (absent: false).
    static constexpr const char* soundMuted = "vlm.soundMuted";
    static constexpr const char* musicMuted = "vlm.musicMuted";
    // Bool: camera shakes, hit-stops and score pops are off (absent: false).
    static constexpr const char* reducedMotion = "vlm.reducedMotion";
    // Bools: that tutorial has been completed (absent: false).
    static constexpr const char* tutorialDragToMove = "vlm.tutorialDragToMove";
    static constexpr const char* tutorialSwipeToShoot = "vlm.tutorialSwipeToShoot";
    static constexpr const char* tutorialBallCapture = "vlm.tutorialBallCapture";
    static constexpr const char* tutorialSwipeToAttack = "vlm.tutorialSwipeToAttack";
    // Text: the A/B cohort forced by a developer command; read and written directly in the
    // preferences store by ABTestConfigMap and ABTestConsoleCommands.
    static constexpr const char* debugCohort = "vlm.debugCohort";

    // Owned elsewhere (repeated for the table):
    // LocalizationService::saveKey — int: the Language chosen by hand.
    static constexpr const char* languageCurrent = "vlm.language.current";
    // ToggleHapticButton.persistentName's value when the button is created.
    static constexpr const char* toggleHapticButtonDefault = "qz.hapticFeedback";
    // StorageBase::ObjectsKey — text: JSON array of the object keys, written at every save.
    static constexpr const char* objects = "__objects";

    // "vlm.resource." + the ResourceType member name ("Coin", "Key", "Gem").
    static std::string ResourceKey(std::string_view resourceTypeName);
    // "vlm.collectible_" + zone + "_" + level + "_" + "(x, y, z)", each coordinate with exactly
    // three decimals and a point: vlm.collectible_1_4_(2.500, 0.000, -7.125).
    static std::string CollectibleKey(int zone, int level, float x, float y, float z);
    // The same key written into `buffer`, for checks made every step (no allocation).
    using KeyBuffer = std::array<char, 256>;
    static std::string_view CollectibleKey(KeyBuffer& buffer, int zone, int level, float x, float y, float z);
    static std::string UnlockedSkinKey(std::string_view skinName);
    static std::string SkinPriceMultiplierKey(std::string_view rarityName);
    static std::string SkinUnlockTokensKey(std::string_view skinName);
    static std::string SkinRVDelayKey(std::string_view rarityName);
};

} // namespace Velmora
