// Analytics: the two match reports the backend keeps next to the tournament
// platform's own records, the begin report when a match is handed to the game
// and the end report after its score was accepted. The reports never fail
// their caller: a failed exchange is logged and lost.
#pragma once

#include "platform/core/Task.h"
#include "platform/json/JsonFields.h"
#include "services/ResponseEnvelope.h"
#include "services/SkillzMatchDesc.h"

#include <cstdint>
#include <string>

namespace brindo {

class Analytics {
public:
    struct Player {
        std::uint64_t skillzID = 0;
        std::string country;
        std::string displayName;

        Player() = default;
        explicit Player(const SkillzMatchDesc& match);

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

        Tournament() = default;
        explicit Tournament(const SkillzMatchDesc& match);

        static auto Fields()
        {
            return JsonFields{JsonField{"type", &Tournament::type}, JsonField{"isCash", &Tournament::isCash},
                              JsonField{"entryPoint", &Tournament::entryPoint},
                              JsonField{"entryCash", &Tournament::entryCash}};
        }
    };

    struct MatchBeginRequestBody {
        std::uint64_t matchID = 0;
        Player player;
        Tournament tournament;

        MatchBeginRequestBody() = default;
        explicit MatchBeginRequestBody(const SkillzMatchDesc& match);

        static auto Fields()
        {
            return JsonFields{JsonField{"matchID", &MatchBeginRequestBody::matchID},
                              JsonField{"player", &MatchBeginRequestBody::player},
                              JsonField{"tournament", &MatchBeginRequestBody::tournament}};
        }
    };

    struct MatchEndRequestBody {
        std::uint64_t matchID = 0;
        Player player;
        Tournament tournament;
        int score = 0;
        // Whole seconds.
        int playTime = 0;

        MatchEndRequestBody() = default;
        MatchEndRequestBody(const SkillzMatchDesc& match, int finalScore, int playSeconds);

        static auto Fields()
        {
            return JsonFields{JsonField{"matchID", &MatchEndRequestBody::matchID},
                              JsonField{"player", &MatchEndRequestBody::player},
                              JsonField{"tournament", &MatchEndRequestBody::tournament},
                              JsonField{"score", &MatchEndRequestBody::score},
                              JsonField{"playTime", &MatchEndRequestBody::playTime}};
        }
    };

    // `data` is not used by the client.
    using MatchBeginResponseBody = ResponseEnvelope<std::string>;
    using MatchEndResponseBody = ResponseEnvelope<std::string>;

    // Sends the begin report; the task ends when the exchange is over, whatever its outcome.
    static Task<> BeginMatchAsync(SkillzMatchDesc matchDesc);
    static Task<> EndMatchAsync(SkillzMatchDesc match, int score, int playTime);

    // The same reports, for callers that start them as routines (usually without waiting).
    static Task<> BeginMatchRoutine(SkillzMatchDesc matchDesc);
    static Task<> EndMatchRoutine(SkillzMatchDesc match, int score, int playTime);
};

} // namespace brindo
