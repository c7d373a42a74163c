/*
 * Adds up the score messages of a match, with one handler for the real score and one for the
 * displayed score, and passes the real total on to the period record. Initialize must run before
 * Score or ViewScore is read, since both properties are created there.
 */
#include "game/GameViewModel.h"

#include "game/rules/GameDefine.h"
#include "platform/rx/MessageBroker.h"

namespace brindo {

void GameViewModel::Initialize()
{
    _periodScore = PeriodScoreOf(GameDefine::GAME_MODE);
    _periodScore->Initialize();
    _viewScore.emplace(0);
    _viewScoreMessageDisposable = MessageBroker::Default().Receive<ViewScoreMessage>().Subscribe(
        [this](const ViewScoreMessage& message) { ViewScoreSubscribe(message); });
    _score.emplace(0);
    _scoreMessageDisposable = MessageBroker::Default().Receive<ScoreMessage>().Subscribe(
        [this](const ScoreMessage& message) { ScoreSubscribe(message); });
    _scoreDict.fill(0);
}

void GameViewModel::Dispose()
{
    if (_viewScore) _viewScore->Dispose();
    if (_score) _score->Dispose();
    _viewScoreMessageDisposable.Dispose();
    _scoreMessageDisposable.Dispose();
}

void GameViewModel::ScoreSubscribe(const ScoreMessage& message)
{
    _score->SetValue(_score->Value() + message.Score);
    _scoreDict[static_cast<std::size_t>(message.Type)] += message.Score;
    // The record takes the running total, not the single addition: scores of 30 and 20 reach it as
    // 30, then 50.
    _periodScore->UpdateScore(_score->Value());
}

void GameViewModel::ViewScoreSubscribe(const ViewScoreMessage& message)
{
    _viewScore->SetValue(_viewScore->Value() + message.Score);
}

} // namespace brindo
