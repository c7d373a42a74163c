/*
 * Follows each match through the message bus and records the first broken rule as text. A begin
 * message starts a fresh tally, score messages add to it, and the ending and submission must both
 * match that sum; the result popup then closes the tally. Apart from the messages, CheckFrame
 * times the navigator's busy spells and CheckStoredData reads the files after the run. All of them
 * report through Break.
 */
#include "app/MonkeyWatch.h"

#include "game/ScoreMessage.h"
#include "game/rules/MatchEnding.h"
#include "navigation/SingleNavigation.h"
#include "platform/engine/Time.h"
#include "platform/prefs/StoredFile.h"
#include "platform/rx/MessageBroker.h"
#include "screens/ResultMessages.h"
#include "toolkit/Log.h"

#include <nlohmann/json.hpp>

namespace brindo {
namespace {

template <typename Message, typename Handler>
Subscription Hear(Handler handler)
{
    return MessageBroker::Default().Receive<Message>().Subscribe(handler);
}

// Why a stored file does not read back; empty when it does.
std::string UnreadableReason(const std::filesystem::path& file)
{
    // The extension decides first: a .bad file fails unopened, and a file that is neither .bad nor
    // .json passes unopened.
    if (file.extension() == ".bad") return "it was set aside as unreadable";
    if (file.extension() != ".json") return {};
    std::string error;
    const std::optional<std::string> text = StoredFile::ReadText(file, error);
    if (!text) return error;
    // With exceptions off, bad syntax gives a discarded value, which is not an object. Valid JSON
    // of another kind, such as an array, fails the same way.
    const nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    return parsed.is_object() ? std::string() : "it does not hold a JSON object";
}

} // namespace

// The handlers capture this, so the watch must stay at one address while its subscriptions and log
// listener live.
MonkeyWatch::MonkeyWatch()
{
    _subscriptions.push_back(Hear<MatchBeganMessage>([this](const MatchBeganMessage&) { OnBegin(); }));
    _subscriptions.push_back(Hear<ScoreMessage>([this](const ScoreMessage& score) { OnScore(score.Score); }));
    _subscriptions.push_back(
        Hear<GameOverMessage>([this](const GameOverMessage& end) { OnEnd(end.Reason, end.Score); }));
    _subscriptions.push_back(Hear<RecordsAppliedMessage>([this](const RecordsAppliedMessage&) { OnRecordsApplied(); }));
    _subscriptions.push_back(Hear<ScoreSubmitMessage>([this](const ScoreSubmitMessage& submit) { OnSubmit(submit.score); }));
    _log = Debug::Listen([this](const std::string& message, const std::string&, LogType type) {
        if (type == LogType::Exception) Break("an exception reached the log: " + message);
    });
}

void MonkeyWatch::Break(const std::string& what)
{
    // Later failures are dropped, as they often follow from the first. The text is stored before
    // it is logged, so a Break raised during the logging returns here.
    if (!_failure.empty()) return;
    _failure = "frame " + std::to_string(Time::FrameCount()) + ": " + what;
    Log::Error("Monkey", _failure);
}

std::string MonkeyWatch::Name() const { return "match " + std::to_string(_matches); }

void MonkeyWatch::OnBegin()
{
    // Replaces the previous match whole, so its sum, ending and popup count do not carry over.
    _match.emplace();
    _match->number = ++_matches;
}

void MonkeyWatch::OnScore(int points)
{
    if (!_match) return;
    // Rows written while "time up" plays still count, until the result popup opens.
    const bool lateRowCounts = _match->ending == GameOverReason::TimeUp && _match->popups == 0;
    if (_match->ending && !lateRowCounts) {
        Break(Name() + " counted " + std::to_string(points) + " points after it ended");
        return;
    }
    _match->scored += points;
}

void MonkeyWatch::OnEnd(GameOverReason reason, int score)
{
    if (!_match) {
        Break(std::string("a match ended (") + ToString(reason) + ") that never began");
        return;
    }
    // A second ending is allowed only where AcceptsEnding takes the pair.
    if (_match->ending && !AcceptsEnding(*_match->ending, reason)) {
        Break(Name() + " ended twice (" + ToString(*_match->ending) + ", then " + ToString(reason) + ")");
        return;
    }
    // An accepted second ending replaces the first and is checked against the sum as it now
    // stands: time up at 200, then a late row of 30, must end with 230. If the new reason is not
    // TimeUp, further points are a failure.
    _match->ending = reason;
    if (score != _match->scored) {
        Break(Name() + " ended with " + std::to_string(score) + " points, but its score lines add up to " +
              std::to_string(_match->scored));
    }
}

void MonkeyWatch::OnRecordsApplied()
{
    if (!_match || !_match->ending) {
        Break("a result popup opened with no match ended");
        return;
    }
    // The count also shuts out late rows, since OnScore takes them only while it is zero.
    if (++_match->popups > 1) Break(Name() + " showed " + std::to_string(_match->popups) + " result popups");
}

void MonkeyWatch::OnSubmit(int score)
{
    if (!_match || !_match->ending) {
        Break("a score of " + std::to_string(score) + " was submitted with no match ended");
        return;
    }
    if (score != _match->scored) {
        Break(Name() + " submitted " + std::to_string(score) + " points, but its score lines add up to " +
              std::to_string(_match->scored));
    }
}

void MonkeyWatch::CheckFrame()
{
    const bool busy = SingleNavigation::HasInstance() && SingleNavigation::Instance().IsBusy();
    if (!busy) {
        _busySince.reset();
        return;
    }
    const double now = Time::UnscaledNow();
    // Only the first busy frame sets the start; a single free frame clears it, so short waits in a
    // row do not add up. Unscaled time keeps the limit independent of the game's time scale.
    if (!_busySince) _busySince = now;
    if (now - *_busySince > MAX_BUSY_SECONDS) {
        Break("the navigator has been busy for more than " + std::to_string(static_cast<int>(MAX_BUSY_SECONDS)) +
              " seconds (top view " + SingleNavigation::Instance().GetTopViewName() + ")");
    }
}

void MonkeyWatch::CheckStoredData(const std::filesystem::path& folder)
{
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        if (!entry->is_regular_file()) continue;
        if (const std::string reason = UnreadableReason(entry->path()); !reason.empty()) {
            Break("the stored file " + entry->path().string() + " is unreadable: " + reason);
        }
    }
}

} // namespace brindo
