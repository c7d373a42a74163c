// SkillzProgressionScene: the objects the progression scene starts with —
// the camera and the scene controller that opens the progression page.
#pragma once

namespace brindo {

class SkillzProgressionScene {
public:
    static void Build();
};

} // namespace brindo
