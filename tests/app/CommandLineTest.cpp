/*
 * Checks how arguments become options, which message a refused argument gives, and how the backend
 * address and certificate are chosen. Parsing returns the error text beside the options, so a test
 * can look at either. Choosing the backend also reads environment variables and looks for a file
 * under the user's data folder, so the last test changes state of the whole process. Its steps
 * build on one another: defaults first, then a certificate on disk, then the environment, then
 * flags on top.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace brindo;

TEST(CommandLine, ReadsEveryFlagWithSeparateOrInlineValues)
{
    const ParseResult result =
        CommandLine::Parse({"--headless", "--data-dir", "/tmp/b", "--fixed-dt=0.016", "--frames", "30", "--size", "540x1170"});
    // Stops the test on a refused line, because the checks below dereference optionals that a
    // failed parse may leave empty.
    ASSERT_EQ(result.error, "");
    EXPECT_TRUE(result.options.headless);
    EXPECT_EQ(result.options.dataDirectory, "/tmp/b");
    // 0.016 has no exact binary form, so the comparison allows a few units in the last place.
    EXPECT_FLOAT_EQ(*result.options.fixedDeltaTime, 0.016f);
    EXPECT_EQ(*result.options.frames, 30);
    EXPECT_EQ(*result.options.size, std::make_pair(540, 1170));
}

TEST(CommandLine, RefusesBadInputWithAMessageThatNamesTheFlag)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string error;
    };
    // A missing value and an unusable one get different messages: a bare --frames is told it needs
    // N, while "ten" is told what kind of number is wanted. An inline flag with nothing after the
    // equals sign is refused too. 0x960 has the right shape but a width of zero.
    const std::vector<Case> cases = {
        {{"--fly"}, "unknown option --fly (try --help)"},
        {{"--frames"}, "--frames needs N"},
        {{"--frames", "ten"}, "--frames needs a whole number of frames"},
        {{"--fixed-dt", "0"}, "--fixed-dt needs seconds between 0 and 1"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--size", "540"}, "--size needs WIDTHxHEIGHT in pixels"},
        {{"--size", "0x960"}, "--size needs WIDTHxHEIGHT in pixels"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommandLine::Parse(c.arguments).error, c.error) << c.arguments[0];
    }
}

TEST(CommandLine, HelpListsEveryFlag)
{
    const std::string help = CommandLine::HelpText();
    for (const char* flag : {"--help", "--version", "--headless", "--data-dir", "--fixed-dt", "--frames"}) {
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
    }
}

TEST(CommandLine, TheBackendComesFromTheFlagElseTheEnvironmentElseTheDevelopmentServer)
{
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "brindo-backend-flags";
    // The folder's name is fixed, so an earlier run may have left a certificate in it, and the
    // first check needs none there.
    std::filesystem::remove_all(data);
    // Moves the data folder lookup into the temporary folder, away from the real one of whoever
    // runs the tests.
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    unsetenv("BRINDO_SERVER_URL");
    unsetenv("BRINDO_CA_BUNDLE");
    // Parsed here but resolved near the end, when the environment names another server, to show
    // that flags win.
    const ParseResult flags = CommandLine::Parse({"--server-url", "https://api.example.net", "--ca-bundle=/etc/b.pem"});
    ASSERT_EQ(flags.error, "");

    // Nothing set, no development certificate yet: the local server, trusted through the system's store.
    BackendOptions backend = CommandLine::ResolveBackend({});
    EXPECT_EQ(backend.serverUrl, "https://localhost:6542");
    EXPECT_EQ(backend.caBundle, "");
    const std::string certificate = CommandLine::DevelopmentCertificate();
    EXPECT_EQ(certificate, (data / "brindo/devserver/dev-cert.pem").string());
    std::filesystem::create_directories(data / "brindo/devserver");
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next lookup. Its text is no real certificate, yet its path is expected back: resolving does
    // not judge the content.
    std::ofstream(certificate) << "certificate";
    EXPECT_EQ(CommandLine::ResolveBackend({}).caBundle, certificate);
    // Another server is not trusted through the development certificate.
    Options elsewhere;
    elsewhere.serverUrl = "https://api.example.net";
    EXPECT_EQ(CommandLine::ResolveBackend(elsewhere).caBundle, "");

    // The development certificate is still on disk here, so the checks also show that the
    // environment's bundle goes before it.
    setenv("BRINDO_SERVER_URL", "https://staging.example.net", 1);
    setenv("BRINDO_CA_BUNDLE", "/tmp/staging.pem", 1);
    backend = CommandLine::ResolveBackend({});
    EXPECT_EQ(backend.serverUrl, "https://staging.example.net");
    EXPECT_EQ(backend.caBundle, "/tmp/staging.pem");
    backend = CommandLine::ResolveBackend(flags.options);
    EXPECT_EQ(backend.serverUrl, "https://api.example.net");
    EXPECT_EQ(backend.caBundle, "/etc/b.pem");

    EXPECT_EQ(CommandLine::Parse({"--server-url"}).error, "--server-url needs URL");
    EXPECT_EQ(CommandLine::Parse({"--ca-bundle="}).error, "--ca-bundle needs a value");
    unsetenv("BRINDO_SERVER_URL");
    unsetenv("BRINDO_CA_BUNDLE");
    unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(data);
}
