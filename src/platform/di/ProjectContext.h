// ProjectContext: the one process-wide context. Its object is kept across
// scene loads, and every scene context's container has its container as
// parent. The program creates it at start-up, adds the project installers
// and runs it before the first scene loads.
#pragma once

#include "platform/di/Context.h"

namespace brindo {

class ProjectContext : public Context {
public:
    // A new inactive object "ProjectContext" kept across scene loads; one at a time.
    static ProjectContext& Create();
    // The running project context, or null.
    [[nodiscard]] static ProjectContext* Instance();

protected:
    [[nodiscard]] DiContainer* ParentContainer() const override { return nullptr; }
};

} // namespace brindo
