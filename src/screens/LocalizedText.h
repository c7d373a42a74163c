// LocalizedText: keeps a label in the current language. The label shows the
// translation of its term (with its arguments filled in) and follows every
// change of the current language at once; code may change the term later:
//
//   auto& title = label.gameObject().AddComponent<LocalizedText>();
//   title.SetTerm("TUTORIAL/TUTORIAL_TITLE_0");
#pragma once

#include "platform/engine/Component.h"
#include "platform/rx/Subscription.h"

#include <functional>
#include <string>
#include <vector>

namespace brindo {

class Text;

class LocalizedText : public Component {
public:
    // The arguments of the term's placeholders, asked for at every refresh
    // (for values that change between showings, such as the match length).
    std::function<std::vector<std::string>()> arguments;

    // Shows this term from now on ("CATEGORY/TERM").
    void SetTerm(std::string term);
    [[nodiscard]] const std::string& Term() const { return _term; }
    // Writes the translation into the label again.
    void Refresh();

    void Awake() override;
    void OnEnable() override { Refresh(); }
    void OnDestroy() override { _languageChanged.Dispose(); }

private:
    std::string _term;
    Text* _text = nullptr;
    Subscription _languageChanged;
};

} // namespace brindo
