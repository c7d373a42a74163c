// LocalizedText: the label's text from the localisation tables, refreshed on language changes.
#include "screens/LocalizedText.h"

#include "platform/engine/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/localization/TextFormat.h"
#include "platform/ui/Text.h"

#include <cassert>

namespace brindo {

void LocalizedText::Awake()
{
    _text = gameObject().GetComponent<Text>();
    assert(_text != nullptr && "LocalizedText goes on an object with a Text");
    // The handler captures this component, so the subscription must not outlive it; OnDestroy
    // disposes of it.
    _languageChanged = Localization::Main().LanguageChanged().Subscribe([this](const std::string&) { Refresh(); });
}

void LocalizedText::SetTerm(std::string term)
{
    _term = std::move(term);
    Refresh();
}

void LocalizedText::Refresh()
{
    // Before Awake there is no label, so SetTerm only stores the term and a later refresh shows
    // it. An empty term leaves the label's present text alone rather than clearing it.
    if (_text == nullptr || _term.empty()) return;
    const std::string translation = Localization::Main().GetTranslation(_term);
    if (!arguments) {
        _text->text = translation;
        return;
    }
    const std::vector<std::string> filled = arguments();
    _text->text = FormatText(translation, filled);
}

} // namespace brindo
