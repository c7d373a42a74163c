/*
 * Converts a match log to a JSON document and back. Writing goes move by move and stores only the
 * fields that the move's kind uses. Reading takes the same keys through small typed getters, each
 * of which throws BadField with the path of the value it could not accept. That exception stays
 * inside: Read turns it into an error result, so the first bad field ends the reading and no
 * half-filled log comes out. A new field or move kind has to be added to both directions.
 */
#include "game/rules/MatchMoveLogJson.h"

#include "platform/json/Json.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

namespace brindo {
namespace {

// The names Named can recognise. A kind left out here could still be written, but its move would
// be refused on reading.
constexpr std::array MOVE_KINDS{MatchMoveKind::Roll,  MatchMoveKind::Hold,   MatchMoveKind::Release,
                                MatchMoveKind::Write, MatchMoveKind::Pause,  MatchMoveKind::Resume,
                                MatchMoveKind::Finish};
constexpr std::array END_REASONS{GameOverReason::None, GameOverReason::TimeUp, GameOverReason::Clear,
                                 GameOverReason::Force, GameOverReason::GameOver};

// A field that is missing or of the wrong kind: the message names it.
class BadField : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Tests for an object before searching it, so a list or number in the wrong place is reported by
// its path. The result refers into the document and is valid only while that document lives.
const JsonDocument& Field(const JsonDocument& object, const char* key, const std::string& where)
{
    if (!object.is_object()) throw BadField(where + ": expected an object");
    const auto found = object.find(key);
    if (found == object.end()) throw BadField(where + "." + key + ": missing");
    return *found;
}

// A number written with a fraction is refused, not rounded: 2.5 as a slot gives
// "log.moves[0].slot: expected an integer" for the first move.
int Integer(const JsonDocument& object, const char* key, const std::string& where)
{
    const JsonDocument& value = Field(object, key, where);
    if (!value.is_number_integer()) throw BadField(where + "." + key + ": expected an integer");
    return value.get<int>();
}

// Whole numbers pass too, so a time may be written as 12 or 12.5.
double Number(const JsonDocument& object, const char* key, const std::string& where)
{
    const JsonDocument& value = Field(object, key, where);
    if (!value.is_number()) throw BadField(where + "." + key + ": expected a number");
    return value.get<double>();
}

// Finds the value by comparing the text with ToString of each candidate, so the spelling lives in
// one place for both directions. A value that is not a string and an unknown name end in the same
// error.
template <typename Enum, std::size_t N>
Enum Named(const JsonDocument& object, const char* key, const std::string& where, const std::array<Enum, N>& values)
{
    const JsonDocument& value = Field(object, key, where);
    if (value.is_string()) {
        for (Enum candidate : values) {
            if (value.get<std::string>() == ToString(candidate)) return candidate;
        }
    }
    throw BadField(where + "." + key + ": not a known name");
}

MatchMove ReadMove(const JsonDocument& object, const std::string& where)
{
    // The kind is read first because it decides which other keys are required; keys that the kind
    // does not use are not looked at.
    MatchMove move = MatchMove::Of(Named(object, "move", where, MOVE_KINDS), Number(object, "time", where));
    switch (move.kind) {
    case MatchMoveKind::Roll: {
        const JsonDocument& faces = Field(object, "faces", where);
        // The upper bound must be checked before the loop, which writes into a fixed array of five
        // without a check of its own.
        if (!faces.is_array() || faces.empty() || faces.size() > move.faces.size()) {
            throw BadField(where + ".faces: expected 1 to 5 faces");
        }
        for (const JsonDocument& face : faces) {
            if (!face.is_number_integer()) throw BadField(where + ".faces: expected integers");
            // faceCount is both the next index and the final count: [3,5] gives faces 3,5,0,0,0
            // and faceCount 2.
            move.faces[static_cast<std::size_t>(move.faceCount++)] = face.get<int>();
        }
        break;
    }
    case MatchMoveKind::Hold:
    case MatchMoveKind::Release: move.slot = Integer(object, "slot", where); break;
    case MatchMoveKind::Write:
        move.row = static_cast<eSectionItemType>(Integer(object, "row", where));
        move.points = Integer(object, "points", where);
        move.bonus = Integer(object, "bonus", where);
        break;
    case MatchMoveKind::Pause:
    case MatchMoveKind::Resume:
    case MatchMoveKind::Finish: break;
    }
    return move;
}

JsonDocument WriteMove(const MatchMove& move)
{
    JsonDocument object{{"move", ToString(move.kind)}, {"time", move.time}};
    switch (move.kind) {
    case MatchMoveKind::Roll:
        // Only the thrown faces are written, since the length of the list is what restores
        // faceCount on reading; the padding zeros would come back as faces.
        object["faces"] = std::vector<int>(move.faces.begin(), move.faces.begin() + move.faceCount);
        break;
    case MatchMoveKind::Hold:
    case MatchMoveKind::Release: object["slot"] = move.slot; break;
    case MatchMoveKind::Write:
        object["row"] = static_cast<int>(move.row);
        object["points"] = move.points;
        object["bonus"] = move.bonus;
        break;
    case MatchMoveKind::Pause:
    case MatchMoveKind::Resume:
    case MatchMoveKind::Finish: break;
    }
    return object;
}

// Fields are read in a fixed order (play time, seeds, moves, end), which decides the error
// reported when several are bad. The number of seeds is not checked here; the verifier does that.
MatchMoveLog ReadLog(const JsonDocument& document)
{
    MatchMoveLog log;
    log.playTime = Integer(document, "playTime", "log");
    const JsonDocument& seeds = Field(document, "seeds", "log");
    if (!seeds.is_array()) throw BadField("log.seeds: expected a list");
    for (const JsonDocument& seed : seeds) {
        if (!seed.is_number_integer()) throw BadField("log.seeds: expected integers");
        log.seeds.push_back(seed.get<std::int32_t>());
    }
    const JsonDocument& moves = Field(document, "moves", "log");
    if (!moves.is_array()) throw BadField("log.moves: expected a list");
    log.moves.reserve(moves.size());
    for (std::size_t i = 0; i < moves.size(); ++i) log.moves.push_back(ReadMove(moves[i], "log.moves[" + std::to_string(i) + "]"));
    const JsonDocument& end = Field(document, "end", "log");
    // Braces evaluate their entries from left to right, so a bad reason is reported before a bad
    // time. The cast on timeLeft is needed because braces do not allow narrowing from double to
    // float.
    log.end = {.reason = Named(end, "reason", "log.end", END_REASONS),
               .time = Number(end, "time", "log.end"),
               .timeLeft = static_cast<float>(Number(end, "timeLeft", "log.end")),
               .score = Integer(end, "score", "log.end")};
    return log;
}

} // namespace

JsonDocument MatchMoveLogJson::Write(const MatchMoveLog& log)
{
    // Made an array from the start, so that a log without moves still writes a list, as ReadLog
    // demands.
    JsonDocument moves = JsonDocument::array();
    for (const MatchMove& move : log.moves) moves.push_back(WriteMove(move));
    return {{"playTime", log.playTime},
            {"seeds", log.seeds},
            {"moves", std::move(moves)},
            {"end",
             {{"reason", ToString(log.end.reason)},
              {"time", log.end.time},
              {"timeLeft", log.end.timeLeft},
              {"score", log.end.score}}}};
}

JsonResult<MatchMoveLog> MatchMoveLogJson::Read(const JsonDocument& document)
{
    try {
        return {.value = ReadLog(document), .error = {}};
    } catch (const BadField& bad) {
        return {.value = std::nullopt, .error = bad.what()};
    }
}

JsonResult<MatchMoveLog> MatchMoveLogJson::Parse(std::string_view text)
{
    JsonResult<JsonDocument> parsed = Json::ParseObject(text);
    // A syntax error is passed on as it is; Read may only run once there is a document to
    // dereference.
    if (!parsed) return {.value = std::nullopt, .error = std::move(parsed.error)};
    return Read(*parsed.value);
}

} // namespace brindo
