// NavigationViewSet: the templates of the game's pages and popups, looked up
// by view name. System popups have no entry.
#pragma once
#include "platform/resources/Template.h"
#include "navigation/NavigationHelper.h"
#include <map>
#include <optional>
#include <string_view>

namespace brindo {

struct NavigationViewSet {
    std::map<NavigationHelper::Page, Template> pages;
    std::map<NavigationHelper::Popup, Template> popups;

    // The page's template when the name parses as a page, else the popup's, else none.
    [[nodiscard]] std::optional<Template> GetTemplate(std::string_view templateName) const;
};

} // namespace brindo
