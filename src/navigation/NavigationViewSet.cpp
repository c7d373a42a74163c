// NavigationViewSet: template lookup by page or popup name.
#include "navigation/NavigationViewSet.h"

namespace brindo {
namespace {

// Finds a template by parsing the name into a page or popup value and searching the matching map;
// a value without an entry gives nullopt.
template <typename E>
std::optional<Template> Lookup(const std::map<E, Template>& templates, E value)
{
    const auto found = templates.find(value);
    if (found == templates.end()) return std::nullopt;
    return found->second;
}

} // namespace

std::optional<Template> NavigationViewSet::GetTemplate(std::string_view templateName) const
{
    // A name that parses as a page is settled here, even when no template is found.
    if (const auto page = NavigationHelper::ParsePage(templateName)) return Lookup(pages, *page);
    if (const auto popup = NavigationHelper::ParsePopup(templateName)) return Lookup(popups, *popup);
    return std::nullopt;
}

} // namespace brindo
