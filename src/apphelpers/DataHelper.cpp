// DataHelper: per-match fields, the stored language and sprite loading.
#include "apphelpers/DataHelper.h"

#include "game/rules/GameDefine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Sprites.h"
#include "apphelpers/LocalizeHelper.h"
#include "toolkit/Log.h"

#include <string>

namespace brindo {

void DataHelper::Init()
{
    turnCount = 0;
    isPause = false;
    isGameOverFromPause = false;
    yatzyCount = 0;
    remainTime = 0;
}

int DataHelper::LanguageIndex() { return PlayerPrefs::GetInt(GameDefine::KEY_LANGUAGE_INDEX, -1); }

void DataHelper::SetLanguageIndex(int index)
{
    PlayerPrefs::SetInt(GameDefine::KEY_LANGUAGE_INDEX, index);
    PlayerPrefs::Save();
}

void DataHelper::SetCurrentLanguage()
{
    const int index = LanguageIndex();
    // NOTE: only the entry page and the language popup write the index, but an
    // index off the table must not read past it.
    if (index < 0 || index >= static_cast<int>(GameDefine::aLanguage.size())) {
        Log::Error("DataHelper", "SetCurrentLanguage: no language at index " + std::to_string(index));
        return;
    }
    LocalizeHelper::SetCurrentLanguage(GameDefine::aLanguage[index]);
}

std::shared_ptr<Sprite> DataHelper::GetSectionItemOnSprite(int index)
{
    return Sprites::Load("SectionItem/sectionItem_on_" + std::to_string(index + 1));
}

std::shared_ptr<Sprite> DataHelper::GetSectionItemOffSprite(int index)
{
    return Sprites::Load("SectionItem/sectionItem_off_" + std::to_string(index + 1));
}

std::shared_ptr<Sprite> DataHelper::GetNumberSprite(int number)
{
    return Sprites::Load("Number/Number_" + std::to_string(number));
}

std::shared_ptr<Sprite> DataHelper::GetNumberSprite(eNumberType number)
{
    return GetNumberSprite(static_cast<int>(number));
}

} // namespace brindo
