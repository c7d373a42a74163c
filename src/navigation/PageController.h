// PageController: a full-screen view on the page layer. Its direct child
// named "Background", if any, is shown and hidden with the page.
#pragma once
#include "navigation/ViewController.h"

namespace brindo {

class PageController : public ViewController {
public:
    [[nodiscard]] virtual std::string GetNavigationName() const { return {}; }

protected:
    void OnCreated() override;
    Task<> OnShowAsync() override;
    Task<> OnHideAsync() override;

private:
    GameObject* _pageBackground = nullptr;
};

} // namespace brindo
