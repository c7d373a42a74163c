// EntryPointPageController: the first page of every launch. It points the
// request layer at the backend, picks the language once per install from
// the system language, starts the backend service (its failure does not
// stop the road), logs the app launch and moves on to the title. The back
// key does nothing on it.
#pragma once

#include "navigation/PageController.h"
#include "platform/locale/SystemLanguage.h"

namespace brindo {

class EntryPointPageController : public PageController {
public:
    static constexpr float SERVICE_DELAY_SECONDS = 0.5f;

    // The language index the game keeps for a system language (English for
    // every language it is not translated into).
    [[nodiscard]] static int LanguageIndexOf(SystemLanguage language);
    // Stores the system language's index when none was chosen yet, then applies the stored one.
    static void CheckLanguage();

    // Static: they run on after the page may be gone.
    [[nodiscard]] static Task<> InitializeDworlaServiceAsync();
    static void Init();

protected:
    void OnPush(Parameters& parameters) override;
    Task<> OnTransitionCompleteAsync() override;
};

} // namespace brindo
