// CrossPromotionBase: what the promotion views share. Show waits until the
// connection component has the campaign list (or gave up on it), lets the
// view pick its list and then presents it; a view that already found data
// only presents again. With isAutoConnect, Show starts whenever the view is enabled.
#pragma once

#include "platform/core/Task.h"
#include "platform/engine/Component.h"
#include "promotion/PromotionState.h"

namespace brindo {

class CrossPromotionBase : public Component {
public:
    static constexpr const char* NO_APP_DATA = "크로스 프로모션 앱 데이터가 없음.";

    bool isAutoConnect = true;

    void OnEnable() override;
    [[nodiscard]] Task<> Show();
    [[nodiscard]] PromotionState State() const { return _promotionState; }

protected:
    // Takes the view's list from the connection component; false when there is none.
    virtual bool GetAppList() = 0;
    virtual Task<> ShowAppList() = 0;

    PromotionState _promotionState = PromotionState::None;
};

} // namespace brindo
