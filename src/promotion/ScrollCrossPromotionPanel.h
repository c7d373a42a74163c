// ScrollCrossPromotionPanel: one tab of the scrolling lists. Its list is
// ordered by weight; the first SetUI builds it once — new games first under
// their heading, then the separator with the heading of the other games —
// and makes the panel opaque and usable when every entry has loaded.
// Pulling the list past its end (bottom, or left for a horizontal list)
// appends two placeholder games after half a second; further pulls within
// 1.5 s add nothing.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Task.h"
#include "platform/engine/Component.h"
#include "services/CampaignData.h"

#include <functional>
#include <vector>

namespace brindo {

class CanvasGroup;
class GameObject;
class LayoutElement;
class ScrollAppElement;
class ScrollRect;
class Transform;

class ScrollCrossPromotionPanel : public Component {
public:
    static constexpr const char* TAG = "ScrollCrossPromotionPanel";
    static constexpr float SEPARATOR_AFTER_NEW = 150;
    static constexpr float SEPARATOR_ALONE = 52;
    static constexpr float MORE_GAMES_DELAY = 0.5f;
    static constexpr float MORE_GAMES_GUARD = 1.5f;
    static constexpr const char* PLACEHOLDER_DESC = "게임 설명";

    CanvasGroup* canvasGroup = nullptr;
    ScrollRect* scrollRect = nullptr;
    // Makes one list entry in the content (the layout's element template).
    std::function<ScrollAppElement&(Transform& content)> templateElement;
    GameObject* newObject = nullptr;
    GameObject* bestObject = nullptr;
    LayoutElement* moreLayout = nullptr;
    Transform* moreTransform = nullptr;

    void Awake() override;
    void SetCpData(const CampaignAppList& appList);
    [[nodiscard]] Task<> SetUI();
    void ScrollValueChanged(Vector2 value);

    [[nodiscard]] const std::vector<ScrollAppElement*>& Elements() const { return _appElements; }
    // The two games the more-games step appends.
    [[nodiscard]] static std::vector<CampaignAppDescription> PlaceholderApps();

private:
    Task<> BuildAsync();
    Task<> MoreGamesAsync();
    ScrollAppElement& AddElement(const CampaignAppDescription& app);

    bool _reqMoreGames = false;
    double _reqMoreGamesAt = 0;
    std::vector<CampaignAppDescription> _appList;
    std::vector<ScrollAppElement*> _appElements;
};

} // namespace brindo
