// SkillzProgressionPageLayout: the progression room's page template — a
// heading, the way back to the tournament platform and the hidden developer
// panel.
#pragma once

namespace brindo {

class GameObject;
class Transform;

class SkillzProgressionPageLayout {
public:
    static GameObject& Build(Transform* parent);
};

} // namespace brindo
