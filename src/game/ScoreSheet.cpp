// ScoreSheet: builds the score sheet's interface.
#include "game/ScoreSheet.h"

#include "game/SectionController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace brindo {

SectionController& ScoreSheet::Build(RectTransform& uiParent, Transform*)
{
    auto& sheet = GameObject::Create<RectTransform>("ScoreSheet", &uiParent);
    return sheet.AddComponent<SectionController>();
}

} // namespace brindo
