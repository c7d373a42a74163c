/*
 * Checks the pieces that requests are made of without starting a server: addresses, headers, the
 * store type, the encoding of bodies and the links opened in the browser. ServerHelper keeps its
 * base address in shared static state, so the tests that change it set the default again at the
 * end, and a new test has to do the same. Headers are compared as ordered lists, so moving one
 * fails a test even when its value is right.
 */
#include "ServiceTest.h"

#include "platform/device/Application.h"
#include "services/ServerHelper.h"
#include "services/ServerRequest.h"


using namespace brindo;
using brindo::testing::ServiceTest;

namespace {

// Runs the filling function on a fresh request, so the result holds what that function added, in
// the order it was added.
std::vector<HttpHeader> HeadersOf(const std::function<void(HttpRequest&)>& fill)
{
    HttpRequest request;
    fill(request);
    return request.headers;
}

} // namespace

TEST(ServerHelperTest, BuildsAddressesOnTheBaseUrlWithoutTrimmingOrEscaping)
{
    // A slash is put between base and path whatever the base ends with, hence the double slash in
    // the result.
    ServerHelper::SetUrl("https://backend.test:6542/");
    EXPECT_EQ(ServerHelper::GetUrl("api/info/servertime"), "https://backend.test:6542//api/info/servertime");
    ServerHelper::SetUrl("https://backend.test:6542");
    EXPECT_EQ(ServerHelper::GetRedirectionLink(""), "https://backend.test:6542/CP/Gateway?st=1&bundleID=");
    EXPECT_EQ(ServerHelper::GetRedirectionLink("a b&c"), "https://backend.test:6542/CP/Gateway?st=1&bundleID=a b&c");
    EXPECT_EQ(ServerHelper::GetRedirectionLinkThisApp(),
              "https://backend.test:6542/CP/Gateway?st=1&bundleID=com.dworla.skillz.brindo");
    ServerHelper::SetUrl(ServerHelper::DefaultUrl);
    EXPECT_EQ(ServerHelper::Url(), "https://localhost:6542");
}

TEST(ServerHelperTest, FillsTheStandardHeadersInTheirOrder)
{
    // Read at run time, so a new application version needs no change here.
    const std::string version = Application::Version();
    EXPECT_EQ(HeadersOf([](HttpRequest& r) { ServerHelper::FillHeader(r); }),
              (std::vector<HttpHeader>{{"Content-Type", "application/json"},
                                       {"cp-bid", "com.dworla.skillz.brindo"},
                                       {"cp-pfm", "2"},
                                       {"cp-ver", version}}));
    // The flag changes one value, cp-env, which is "s" for the sandbox and "p" otherwise. Compared
    // with FillHeader, cp-stt comes in before cp-bid, and cp-env and cp-mkt follow at the end.
    for (const bool sandbox : {true, false}) {
        EXPECT_EQ(HeadersOf([&](HttpRequest& r) { ServerHelper::FillHeaderWithEnv(r, sandbox); }),
                  (std::vector<HttpHeader>{{"Content-Type", "application/json"},
                                           {"cp-stt", "0"},
                                           {"cp-bid", "com.dworla.skillz.brindo"},
                                           {"cp-pfm", "2"},
                                           {"cp-ver", version},
                                           {"cp-env", sandbox ? "s" : "p"},
                                           {"cp-mkt", "gp"}}));
    }
}

TEST(ServerHelperTest, StoreTypeIsZeroOnlyForIdentifiersContainingSkillz)
{
    // The word may stand anywhere and may be the whole identifier, but its case counts: "Skillz"
    // with a capital gives "1", as does an empty identifier.
    const struct {
        const char* identifier;
        const char* storeType;
    } cases[] = {{"com.dworla.skillz.brindo", "0"}, {"com.dworla.brindo", "1"}, {"com.dworla.Skillz.brindo", "1"},
                 {"skillz", "0"}, {"", "1"}};
    for (const auto& c : cases) EXPECT_EQ(ServerHelper::GetStoreType(c.identifier), c.storeType) << c.identifier;
}

TEST(ServerHelperTest, OpensTheLinksInTheBrowser)
{
    const brindo::testing::OpenedAddresses browser;
    ServerHelper::SetUrl("https://backend.test:6542");
    ServerHelper::OpenCompanyLink();
    ServerHelper::OpenRedirectionLinkThisApp();
    // The default can return before the wait below, because each address was already built when
    // its link was opened.
    ServerHelper::SetUrl(ServerHelper::DefaultUrl);
    // The company link is opened first but listed second, so do not read this list as the order of
    // the calls.
    EXPECT_EQ(browser.Wait(2),
              (std::vector<std::string>{"https://backend.test:6542/CP/Gateway?st=1&bundleID=com.dworla.skillz.brindo",
                                        ServerHelper::DefaultCompanyLink}));
}

TEST(ServerRequestTest, FormEncodesPostBodies)
{
    // The encoding works byte by byte with lower-case hex digits: a brace becomes %7b, and a
    // three-byte UTF-8 character becomes three groups. A space turns into %20, not a plus sign.
    // Letters, digits and - _ . ~ * ( ) stay as they are, while the apostrophe is encoded.
    const struct {
        std::string body;
        std::string encoded;
    } cases[] = {
        {R"({"count":2})", "%7b%22count%22%3a2%7d"},
        {"a b", "a%20b"},
        {"", ""},
        {"@&;:<>=?\"'/\\!#%+$,{}|^[]`", "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60"},
        {"az-_.~*()09", "az-_.~*()09"},
        {"\n\x1f\x7f", "%0a%1f%7f"},
        {"\xea\xb2\x8c", "%ea%b2%8c"},
    };
    for (const auto& c : cases) EXPECT_EQ(ServerRequest::FormEncode(c.body), c.encoded) << c.body;
}
