// RemoteConfig: the configuration document the backend keeps for this app,
// read into a record type chosen by the caller. The result is absent when
// the exchange failed in any way (logged); the caller then uses its
// built-in defaults.
//
//   struct GameConfig : RemoteConfig::BaseJsonData {
//       int bonus = 0;
//       static auto Fields() { return FieldsWith<GameConfig>(JsonField{"bonus", &GameConfig::bonus}); }
//   };
//   std::optional<GameConfig> config = co_await RemoteConfig::RequestAsync<GameConfig>();
#pragma once

#include "platform/core/Task.h"
#include "platform/json/JsonFields.h"
#include "services/ResponseEnvelope.h"
#include "services/ServerRequest.h"

#include <functional>
#include <optional>
#include <string>

namespace brindo {

class RemoteConfig {
public:
    // The answer: `data` holds the configuration document as JSON text.
    using ResponseBody = ResponseEnvelope<std::string>;

    // The members every game's configuration has; a game derives its own record from it.
    struct BaseJsonData {
        // Cool-down of full-screen adverts, as the backend delivers it.
        int ad_interstitial_cooltime = 0;
        // Whether the head-to-head tab of the other-games list is offered.
        bool show_more_game_head_to_head = true;

        // The base members followed by the derived record's own fields.
        template <typename Derived, typename... More>
        static auto FieldsWith(More... more)
        {
            return JsonFields{
                JsonField<Derived, int>{"ad_interstitial_cooltime", &Derived::ad_interstitial_cooltime},
                JsonField<Derived, bool>{"show_more_game_head_to_head", &Derived::show_more_game_head_to_head},
                more...};
        }
        static auto Fields() { return FieldsWith<BaseJsonData>(); }
    };

    // Fetches and reads the configuration; absent on any failure.
    template <typename T>
    static Task<std::optional<T>> RequestAsync()
    {
        Task<std::optional<std::string>> fetching = FetchDocumentAsync();
        std::optional<std::string> document = co_await std::move(fetching);
        if (!document) co_return std::nullopt;
        Task<std::optional<T>> reading = ServerRequest::ReadAsync<T>(std::move(*document), TAG);
        co_return co_await std::move(reading);
    }

    // The same exchange; callback (when given) receives the record or nothing, once.
    template <typename T>
    static Task<> Request(std::function<void(std::optional<T>)> callback)
    {
        Task<std::optional<T>> requesting = RequestAsync<T>();
        std::optional<T> config = co_await std::move(requesting);
        if (callback) callback(std::move(config));
    }

private:
    static constexpr const char* TAG = "RemoteConfig";

    // The configuration document's text, or nothing when the exchange failed.
    static Task<std::optional<std::string>> FetchDocumentAsync();
};

} // namespace brindo
