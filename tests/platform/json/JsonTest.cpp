/*
 * Checks how records are written to JSON and read back. Each record type lists its keys and member
 * pointers in a static Fields function, and the conversion works from that list, going into nested
 * records, lists, optionals and maps. Reading gives a JsonResult that holds either a value or an
 * error text naming the path to the bad field. The tests cover exact output text, round trips,
 * tolerant reading and rejected input.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace brindo;

namespace {

struct Player {
    std::uint64_t skillzID = 0;
    std::string country;
    std::string displayName;

    // Pairs each key with the member it fills. A member left out of this list would be neither
    // written nor read.
    static auto Fields()
    {
        return JsonFields{JsonField{"skillzID", &Player::skillzID}, JsonField{"country", &Player::country},
                          JsonField{"displayName", &Player::displayName}};
    }
};

struct Tournament {
    std::string type;
    bool isCash = false;
    int entryPoint = 0;
    float entryCash = 0;

    static auto Fields()
    {
        return JsonFields{JsonField{"type", &Tournament::type}, JsonField{"isCash", &Tournament::isCash},
                          JsonField{"entryPoint", &Tournament::entryPoint},
                          JsonField{"entryCash", &Tournament::entryCash}};
    }
};

// The key differs from the member's name, and the members are declared in
// another order than the keys are listed.
struct MatchEnd {
    Player player;
    Tournament tournament;
    std::uint64_t matchId = 0;
    int score = 0;

    static auto Fields()
    {
        return JsonFields{JsonField{"matchID", &MatchEnd::matchId}, JsonField{"player", &MatchEnd::player},
                          JsonField{"tournament", &MatchEnd::tournament}, JsonField{"score", &MatchEnd::score}};
    }
};

struct Campaign {
    bool isResposed = false;
    // Optional so that a missing list can be told from an empty one; mainApps, a plain vector,
    // cannot make that difference.
    std::optional<std::vector<Player>> videoApps;
    std::vector<Player> mainApps;

    static auto Fields()
    {
        return JsonFields{JsonField{"isResposed", &Campaign::isResposed},
                          JsonField{"videoApps", &Campaign::videoApps}, JsonField{"mainApps", &Campaign::mainApps}};
    }
};

} // namespace

TEST(JsonTest, WritesEveryFieldInListedOrderUnderItsKey)
{
    // The order follows Fields and not the declarations: matchID comes first although matchId is
    // the third member. A float of zero is written as 0.0, which keeps it apart from the integers.
    EXPECT_EQ(Json::ToJson(MatchEnd{}),
              R"({"matchID":0,"player":{"skillzID":0,"country":"","displayName":""},)"
              R"("tournament":{"type":"","isCash":false,"entryPoint":0,"entryCash":0.0},"score":0})");
}

TEST(JsonTest, WritesUnsignedIdsAndFloatsAsPlainNumbers)
{
    MatchEnd match;
    // The largest unsigned value does not fit a signed 64-bit integer, so a conversion through one
    // would print -1.
    match.matchId = std::numeric_limits<std::uint64_t>::max();
    // Widened to double, 0.1f is about 0.10000000149, so the short text shows that the number is
    // written with float precision.
    match.tournament.entryCash = 0.1f;
    const std::string text = Json::ToJson(match);
    EXPECT_NE(text.find(R"("matchID":18446744073709551615,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("entryCash":0.1})"), std::string::npos) << text;
}

TEST(JsonTest, ARecordSurvivesARoundTrip)
{
    MatchEnd match;
    match.matchId = 9007199254740993u; // not representable as a double
    // The name holds quotes, a backslash and Korean text, so both escaping and UTF-8 must survive
    // the trip.
    match.player = {.skillzID = std::numeric_limits<std::uint64_t>::max(), .country = "kr", .displayName = "\"김\" \\ x"};
    match.tournament = {.type = "Brindo 1v1", .isCash = true, .entryPoint = -5, .entryCash = 2.35f};
    match.score = 1234;

    const JsonResult<MatchEnd> read = Json::FromJson<MatchEnd>(Json::ToJson(match, JsonFormat::Indented));

    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.value->matchId, match.matchId);
    EXPECT_EQ(read.value->player.skillzID, match.player.skillzID);
    EXPECT_EQ(read.value->player.displayName, match.player.displayName);
    EXPECT_EQ(read.value->tournament.type, "Brindo 1v1");
    EXPECT_TRUE(read.value->tournament.isCash);
    EXPECT_EQ(read.value->tournament.entryPoint, -5);
    // Compared exactly, since the written digits must read back as the very same float.
    EXPECT_EQ(read.value->tournament.entryCash, 2.35f);
    EXPECT_EQ(read.value->score, 1234);
}

TEST(JsonTest, ReadingIgnoresUnknownKeysAndKeepsDefaultsOfMissingOnes)
{
    // Three things are left at their defaults here: matchID is missing, while country and
    // tournament are null. The unknown key extra is skipped even though it holds an array.
    const auto read = Json::FromJson<MatchEnd>(
        R"({"extra":[1,2],"score":7,"player":{"country":null,"skillzID":3},"tournament":null})");
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.value->score, 7);
    EXPECT_EQ(read.value->matchId, 0u);
    EXPECT_EQ(read.value->player.skillzID, 3u);
    EXPECT_EQ(read.value->player.country, "");
    EXPECT_EQ(read.value->tournament.type, "");
}

TEST(JsonTest, AnOptionalListTellsAbsentFromEmpty)
{
    const auto absent = Json::FromJson<Campaign>(R"({"isResposed":true})");
    const auto empty = Json::FromJson<Campaign>(R"({"videoApps":[],"mainApps":null})");
    const auto listed = Json::FromJson<Campaign>(R"({"videoApps":[{"skillzID":1},{"skillzID":2}]})");
    // Checked before the values are dereferenced below, as a failed read has none.
    ASSERT_TRUE(absent && empty && listed);
    EXPECT_FALSE(absent.value->videoApps.has_value());
    ASSERT_TRUE(empty.value->videoApps.has_value());
    EXPECT_TRUE(empty.value->videoApps->empty());
    // Null reads as an empty list for a plain vector.
    EXPECT_TRUE(empty.value->mainApps.empty());
    ASSERT_EQ(listed.value->videoApps->size(), 2u);
    EXPECT_EQ((*listed.value->videoApps)[1].skillzID, 2u);
    // An absent optional is written as null and an empty vector as [], so the difference is still
    // visible in the output.
    EXPECT_EQ(Json::ToJson(*absent.value), R"({"isResposed":true,"videoApps":null,"mainApps":[]})");
}

TEST(JsonTest, BadInputYieldsNoValueAndSaysWhere)
{
    struct Case {
        const char* text;
        const char* error; // expected start of the error text
    };
    // The first two errors come from the JSON parser, so only the start of its message is
    // compared. The others name the field by its dotted path. 2147483648 is one more than the
    // largest 32-bit int, and -1 cannot go into an unsigned id. Numbers in quotes, and 0 in place
    // of false, are not converted.
    const Case cases[] = {
        {"", "[json.exception.parse_error"},
        {R"({"score":1,)", "[json.exception.parse_error"},
        {"[]", "expected an object"},
        {R"({"score":"12"})", "score: expected an integer"},
        {R"({"score":1.5})", "score: expected an integer"},
        {R"({"score":2147483648})", "score: integer out of range"},
        {R"({"matchID":-1})", "matchID: integer out of range"},
        {R"({"player":{"skillzID":true}})", "player.skillzID: expected an integer"},
        {R"({"tournament":{"isCash":0}})", "tournament.isCash: expected true or false"},
        {R"({"tournament":{"entryCash":"1"}})", "tournament.entryCash: expected a number"},
        {R"({"player":{"country":5}})", "player.country: expected a string"},
    };
    for (const Case& c : cases) {
        const JsonResult<MatchEnd> read = Json::FromJson<MatchEnd>(c.text);
        EXPECT_FALSE(read) << c.text;
        EXPECT_TRUE(read.error.starts_with(c.error)) << c.text << " -> " << read.error;
    }
    // The empty first element is valid, since missing keys keep their defaults. The error
    // therefore carries index 1, counted from zero.
    const auto list = Json::FromJson<Campaign>(R"({"videoApps":[{},{"country":[]}]})");
    EXPECT_FALSE(list);
    EXPECT_EQ(list.error, "videoApps[1].country: expected a string");
}

TEST(JsonTest, DumpReplacesInvalidUtf8InsteadOfThrowing)
{
    Player player;
    // The byte 0xFF never occurs in valid UTF-8. It is replaced by U+FFFD, whose UTF-8 bytes are
    // EF BF BD.
    player.displayName = "a\xff";
    EXPECT_EQ(Json::ToJson(player), "{\"skillzID\":0,\"country\":\"\",\"displayName\":\"a\xEF\xBF\xBD\"}");
}

TEST(JsonTest, AStringKeyedMapIsAnObjectOfItsValues)
{
    using Parameters = std::map<std::string, std::string>;
    const Parameters parameters{{"play_time", "120"}, {"mode", "\"김\""}};
    // std::map keeps its keys sorted, so mode comes before play_time whatever the order of
    // insertion.
    EXPECT_EQ(Json::ToJson(parameters), R"({"mode":"\"김\"","play_time":"120"})");
    const auto read = Json::FromJson<Parameters>(Json::ToJson(parameters));
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(*read.value, parameters);
    // At the top level null gives an empty map and no error, while an array is refused.
    EXPECT_TRUE(Json::FromJson<Parameters>("null").value->empty());
    EXPECT_EQ(Json::FromJson<Parameters>("[]").error, "expected an object");
    using Counts = std::map<std::string, int>;
    // For a map, the entry's key takes the place of the field name in the error path.
    EXPECT_EQ(Json::FromJson<Counts>(R"({"a":1,"b":"2"})").error, "b: expected an integer");
}
