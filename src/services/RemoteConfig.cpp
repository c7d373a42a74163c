// The remote-configuration exchange.
#include "services/RemoteConfig.h"

#include "services/ServerHelper.h"

namespace brindo {

Task<std::optional<std::string>> RemoteConfig::FetchDocumentAsync()
{
    // The configuration is always asked for in the sandbox environment.
    constexpr bool SANDBOX = true;
    HttpRequest request = ServerRequest::Post(ServerHelper::GetUrl("api/app/remote_config"));
    ServerHelper::FillHeaderWithEnv(request, SANDBOX);
    Task<std::optional<ResponseBody>> sending =
        ServerRequest::SendAsync<ResponseBody>(std::move(request), TAG, ErrorStatusHandling::Failure);
    std::optional<ResponseBody> answer = co_await std::move(sending);
    co_return ServerRequest::TakeData(std::move(answer), TAG);
}

} // namespace brindo
