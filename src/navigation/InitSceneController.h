// InitSceneController: starts a scene that was opened directly rather than
// through a navigator's scene change (the first scene at launch): once the
// shared "Bootstrap" scene is there (loaded now, or a frame later when it
// needs no loading), the SceneController on the same object, if any,
// initialises without parameters and then finishes its transition.
#pragma once
#include "platform/engine/Component.h"

namespace brindo {

class InitSceneController : public Component {
public:
    void Start() override;

private:
    Task<> InitializeRoutine();
};

} // namespace brindo
