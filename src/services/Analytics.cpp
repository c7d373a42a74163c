// The match-begin and match-end reports.
#include "services/Analytics.h"

#include "services/ServerHelper.h"
#include "services/ServerRequest.h"

namespace brindo {
namespace {

// Turns a match description into a JSON body and PUTs it, with SendReportAsync doing the exchange
// for both reports. The body constructors copy the fields they need from SkillzMatchDesc, the
// Async methods add the path and the sandbox flag, and the Routine methods only forward to them.
// Callers get no result, just the end of the task.
constexpr const char* TAG = "Analytics";

// PUTs the report and logs what went wrong; the answer's data is not used.
template <typename Body>
Task<> SendReportAsync(std::string api, Body body, bool isSandbox)
{
    // Both parameters are taken by value: a coroutine keeps its own copies, while the caller's
    // temporaries are gone before the answer arrives.
    HttpRequest request = ServerRequest::Put(ServerHelper::GetUrl(api), Json::ToJson(body));
    // The headers must be filled in before the request is moved into SendAsync below.
    ServerHelper::FillHeaderWithEnv(request, isSandbox);
    Task<std::optional<ResponseEnvelope<std::string>>> sending =
        ServerRequest::SendAsync<ResponseEnvelope<std::string>>(std::move(request), TAG);
    std::optional<ResponseEnvelope<std::string>> answer = co_await std::move(sending);
    [[maybe_unused]] const std::optional<std::string> data = ServerRequest::TakeData(std::move(answer), TAG);
}

} // namespace

Analytics::Player::Player(const SkillzMatchDesc& match)
    : skillzID(match.playerId), country(match.playerCountry), displayName(match.playerDisplayName)
{
}

Analytics::Tournament::Tournament(const SkillzMatchDesc& match)
    : type(match.matchType), isCash(match.matchIsCash), entryPoint(match.matchEntryPoint),
      entryCash(match.matchEntryCash)
{
}

Analytics::MatchBeginRequestBody::MatchBeginRequestBody(const SkillzMatchDesc& match)
    : matchID(match.matchId), player(match), tournament(match)
{
}

// Repeats the match, player and tournament of the begin report, so the end report can be read
// without it.
Analytics::MatchEndRequestBody::MatchEndRequestBody(const SkillzMatchDesc& match, int finalScore, int playSeconds)
    : matchID(match.matchId), player(match), tournament(match), score(finalScore), playTime(playSeconds)
{
}

Task<> Analytics::BeginMatchAsync(SkillzMatchDesc matchDesc)
{
    // This is no coroutine itself; it passes on the task of SendReportAsync. The body is complete
    // before the return, so matchDesc may end with this call.
    return SendReportAsync("api/skillz/match/begin", MatchBeginRequestBody(matchDesc), matchDesc.isSandbox);
}

Task<> Analytics::EndMatchAsync(SkillzMatchDesc match, int score, int playTime)
{
    return SendReportAsync("api/skillz/match/end", MatchEndRequestBody(match, score, playTime), match.isSandbox);
}

Task<> Analytics::BeginMatchRoutine(SkillzMatchDesc matchDesc) { return BeginMatchAsync(std::move(matchDesc)); }

Task<> Analytics::EndMatchRoutine(SkillzMatchDesc match, int score, int playTime)
{
    return EndMatchAsync(std::move(match), score, playTime);
}

} // namespace brindo
