// GameViewModel: the score of one match. It totals ScoreMessage (the real
// score, and a total per ScoreType) and ViewScoreMessage (the displayed
// score) from the message bus, and mirrors the real score into the
// PeriodScore record of the match's mode. One per game scene.
#pragma once

#include "game/rules/GameEnums.h"
#include "game/PeriodScore.h"
#include "game/ScoreMessage.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subscription.h"

#include <array>
#include <memory>
#include <optional>

namespace brindo {

class GameViewModel : public IInitializable, public IDisposable {
public:
    // Takes the record from the bundle store, resets it for the match and subscribes to the bus.
    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] ReadOnlyReactiveProperty<int> Score() const { return _score->AsReadOnly(); }
    [[nodiscard]] ReadOnlyReactiveProperty<int> ViewScore() const { return _viewScore->AsReadOnly(); }
    [[nodiscard]] int GetScoreByType(ScoreType type) const { return _scoreDict[static_cast<std::size_t>(type)]; }
    [[nodiscard]] brindo::PeriodScore& PeriodScore() const { return *_periodScore; }

    void ScoreSubscribe(const ScoreMessage& message);
    void ViewScoreSubscribe(const ViewScoreMessage& message);

private:
    std::optional<ReactiveProperty<int>> _viewScore;
    Subscription _viewScoreMessageDisposable;
    std::optional<ReactiveProperty<int>> _score;
    Subscription _scoreMessageDisposable;
    std::array<int, SCORE_TYPE_COUNT> _scoreDict{};
    std::shared_ptr<brindo::PeriodScore> _periodScore;
};

} // namespace brindo
