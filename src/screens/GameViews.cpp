// GameViews: every view's layout under its name.
#include "screens/GameViews.h"

#include "screens/CrossPromotionPopupLayout.h"
#include "screens/EntryPointPageLayout.h"
#include "screens/ExitPopupLayout.h"
#include "screens/GamePageLayout.h"
#include "screens/LanguagePopupLayout.h"
#include "screens/MessagePopupLayout.h"
#include "screens/PausePopupLayout.h"
#include "screens/ResultPopupLayout.h"
#include "screens/SettingsPopupLayout.h"
#include "screens/TitlePageLayout.h"
#include "screens/TournamentPopupLayout.h"
#include "screens/TutorialPopupLayout.h"
#include "tournament/SkillzProgressionPageLayout.h"

#include <memory>

namespace brindo {
namespace {

using Page = NavigationHelper::Page;
using Popup = NavigationHelper::Popup;

// Wraps a layout's build function without calling it, so no object is made here. The builder is
// held through a shared pointer to const, so copies of the template can share it. The name gets
// the prefix "View/", which keeps the template's name distinct from the plain view name.
Template ViewTemplate(const std::string& name, GameObject& (*build)(Transform*))
{
    return Template("View/" + name, std::make_shared<const TemplateBuilder>(build));
}

// The type of the first key picks the overload: a Page goes into the pages under its own value,
// with the template named by ToName.
void Add(NavigationViewSet& set, Page page, GameObject& (*build)(Transform*))
{
    set.pages.emplace(page, ViewTemplate(NavigationHelper::ToName(page), build));
}

// The counterpart for popups; keeping the maps apart lets a page and a popup have equal numeric
// values without clashing.
void Add(NavigationViewSet& set, Popup popup, GameObject& (*build)(Transform*))
{
    set.popups.emplace(popup, ViewTemplate(NavigationHelper::ToName(popup), build));
}

} // namespace

// Collects function addresses only, so calling this is cheap and needs no parent transform or
// running scene. A new Page or Popup value has to be added here too, or the returned set has no
// template for it.
NavigationViewSet GameViews::Create()
{
    NavigationViewSet set;
    Add(set, Page::EntryPointPage, &EntryPointPageLayout::Build);
    Add(set, Page::TitlePage, &TitlePageLayout::Build);
    Add(set, Page::GamePage, &GamePageLayout::Build);
    Add(set, Page::SkillzProgressionPage, &SkillzProgressionPageLayout::Build);
    Add(set, Popup::PausePopup, &PausePopupLayout::Build);
    Add(set, Popup::TutorialPopup, &TutorialPopupLayout::Build);
    Add(set, Popup::ResultPopup, &ResultPopupLayout::Build);
    Add(set, Popup::SettingsPopup, &SettingsPopupLayout::Build);
    Add(set, Popup::LanguagePopup, &LanguagePopupLayout::Build);
    Add(set, Popup::MessagePopup, &MessagePopupLayout::Build);
    Add(set, Popup::ExitPopup, &ExitPopupLayout::Build);
    Add(set, Popup::TournamentPopup, &TournamentPopupLayout::Build);
    Add(set, Popup::CrossPromotionPopup, &CrossPromotionPopupLayout::Build);
    return set;
}

} // namespace brindo
