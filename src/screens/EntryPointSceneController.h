// EntryPointSceneController: the scene that runs once per launch before the
// title. Its container makes the views from now on; it loads the stored
// records and, after its transition, initialises the app (frame rate, task
// error logging, volumes and haptics from the saved settings).
#pragma once

#include "navigation/SceneController.h"

namespace brindo {

class EntryPointSceneController : public SceneController {
public:
    // Registers the records of the day, week and all time of the dice
    // ("PeriodScore.json") and of the block-merge board
    // ("MergePeriodScore.json") with the bundle store and loads every bundle.
    static void LoadStoredData();

    void InstallBindings() override;
    Task<> InitializeAsync(Parameters* parameters) override;
    void FinishTransition() override;
    std::optional<Configuration> GetRootViewConfiguration() override;
};

} // namespace brindo
