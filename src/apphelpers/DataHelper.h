// DataHelper: what the screens of one match share (reset when the game page
// is pushed), the chosen language, and the sprites of the score sheet and
// the block-merge board, loaded by resource path.
#pragma once

#include "game/rules/GameEnums.h"
#include "platform/engine/Object.h"

#include <memory>

namespace brindo {

class GamePageController;
class Sprite;

class DataHelper {
public:
    // Developer face for the next roll; 0 = none.
    static inline int cheatYatzyNumber = 0;
    static inline bool isPause = false;
    // The match was ended from the pause popup.
    static inline bool isGameOverFromPause = false;
    // Turns scored and Yatzies rolled: mirrors of the running match for the
    // screens and the progression data (the game reads the match itself).
    static inline int turnCount = 0;
    static inline int yatzyCount = 0;
    // The current game page.
    static inline Handle<GamePageController> gamePageController;
    // Seconds left when the sheet was completed.
    static inline float remainTime = 0;
    // The block-merge board.
    static inline bool isComboActive = false;
    static inline int blockDownOrderIndex = 0;
    static inline int ComboCount = 0;

    // Zeroes turnCount, isPause, isGameOverFromPause, yatzyCount and remainTime.
    static void Init();

    // The stored language index; -1 until a language is chosen.
    [[nodiscard]] static int LanguageIndex();
    // Stores the index and writes the store to disk at once: the choice is kept for good.
    static void SetLanguageIndex(int index);
    // Makes the language of the stored index current in the localisation tables.
    static void SetCurrentLanguage();

    // "SectionItem/sectionItem_on_<index + 1>" and "SectionItem/sectionItem_off_<index + 1>".
    [[nodiscard]] static std::shared_ptr<Sprite> GetSectionItemOnSprite(int index);
    [[nodiscard]] static std::shared_ptr<Sprite> GetSectionItemOffSprite(int index);
    // "Number/Number_<number>".
    [[nodiscard]] static std::shared_ptr<Sprite> GetNumberSprite(int number);
    [[nodiscard]] static std::shared_ptr<Sprite> GetNumberSprite(eNumberType number);
};

} // namespace brindo
