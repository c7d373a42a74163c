/*
 * Checks how the game settles on a user identifier at start, and how the services built on it sign
 * in, initialise and read the locale. The fixture writes fake network interfaces and a machine-id
 * file to a test folder and hands their paths to DeviceUniqueIdentifier, so results don't depend
 * on the machine running the tests. Those sources, the preferences and LoginHelper's user
 * identifier are static state that the calls within a test share, so the order of steps matters.
 * Many expectations count log lines, because a repeated or skipped step shows there and not in a
 * return value.
 */
#include "ServiceTest.h"

#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/DetecteISOCode.h"
#include "services/DeviceUniqueIdentifier.h"
#include "services/DworlaService.h"
#include "services/EditorGameAdapter.h"
#include "services/LoginHelper.h"
#include "services/PlatformService.h"
#include "services/SystemInformation.h"

#include <cstdlib>

using namespace brindo;
using brindo::testing::ServiceTest;

namespace {

class BootstrapTest : public ServiceTest {
protected:
    BootstrapTest()
    {
        // The file ends in a newline, as a real machine-id file does, while the tests expect the
        // identifier without it.
        machineId = data.Write("machine-id", "3d1219c7c4c5404aaa1f6d2a48adfda4\n").string();
        // Neither default interface yields an identifier: lo is loopback and eth0 has an address
        // the lookup rejects. A test that sets nothing else therefore gets the machine id.
        UseInterfaces({{"lo", "00:00:00:00:00:00", "772"}, {"eth0", "02:00:00:00:00:00", "1"}});
    }
    // The sources are static and would otherwise outlast the fixture, leaving the next user with
    // this test's paths.
    ~BootstrapTest() override { DeviceUniqueIdentifier::SetSources({}); }

    struct Interface {
        std::string name;
        std::string address;
        std::string type;
    };

    // A folder of network interfaces as /sys/class/net shows them.
    void UseInterfaces(const std::vector<Interface>& interfaces,
                       DeviceUniqueIdentifier::AdvertisingIdentifierSource advertising = {})
    {
        // Each call gets a fresh folder, so interfaces from an earlier call can't linger: the
        // constructor fills interfaces-0, and the first call in a test fills interfaces-1.
        const std::string folder = "interfaces-" + std::to_string(folders++);
        for (const Interface& interface : interfaces) {
            data.Write(folder + "/" + interface.name + "/address", interface.address + "\n");
            data.Write(folder + "/" + interface.name + "/type", interface.type + "\n");
        }
        // A plain file among the interface folders, with no address inside; the lookup has to get
        // past it.
        data.Write(folder + "/bonding_masters", "\n");
        // The first machine-id path doesn't exist, so the fallback also has to move on to the
        // second.
        DeviceUniqueIdentifier::SetSources({.networkInterfaceFolder = (data.path() / folder).string(),
                                            .machineIdFiles = {(data.path() / "absent").string(), machineId},
                                            .advertisingIdentifier = std::move(advertising)});
    }

    static std::vector<std::string> Identify()
    {
        // Collecting deliveries in a list lets a comparison with a one-element vector prove that
        // the callback ran exactly once and before GetUniqueIdentifier returned. A later delivery
        // would write to a dead local.
        std::vector<std::string> delivered;
        DeviceUniqueIdentifier::GetUniqueIdentifier([&](const std::string& id) { delivered.push_back(id); });
        return delivered;
    }

    // A new run of the game: the preferences are read from disk again.
    static void Restart() { PlayerPrefs::Load(); }

    std::string machineId;
    int folders = 0;
};

constexpr const char* MACHINE_ID = "3d1219c7c4c5404aaa1f6d2a48adfda4";

} // namespace

TEST_F(BootstrapTest, TheIdentifierIsTheHashOfTheFirstHardwareAddressElseTheMachineId)
{
    // In the second case wlan0 is written first, but by name the order is a-loop, enp3s0, wlan0.
    // Type 772 rules out a-loop, so the hash is that of enp3s0's address. The last three cases
    // leave no usable address: a rejected one, loopback alone, and an empty one.
    const struct {
        std::vector<Interface> interfaces;
        std::string identifier;
    } cases[] = {
        // MD5 of the address text as the system writes it, colons included.
        {{{"lo", "00:00:00:00:00:00", "772"}, {"eth0", "02:fc:00:00:00:01", "1"}}, "b1f5c5b7caf866bdaddd439b331f2640"},
        // Interfaces are taken in name order, loopback skipped whatever its name.
        {{{"wlan0", "02:fc:00:00:00:01", "1"}, {"enp3s0", "aa:bb:cc:dd:ee:01", "1"}, {"a-loop", "00", "772"}},
         "6959a862fdf6ce89ee7020446536ca3a"},
        {{{"lo", "00:00:00:00:00:00", "772"}, {"eth0", "02:00:00:00:00:00", "1"}}, MACHINE_ID},
        {{{"lo", "00:00:00:00:00:00", "772"}}, MACHINE_ID},
        {{{"eth0", "", "1"}}, MACHINE_ID},
    };
    for (const auto& c : cases) {
        UseInterfaces(c.interfaces);
        EXPECT_EQ(Identify(), std::vector<std::string>{c.identifier}) << c.identifier;
    }
}

TEST_F(BootstrapTest, AnUnreadableInterfaceFolderFallsBackWithAWarning)
{
    // Here the folder itself is missing, unlike a folder without a usable address, and the lookup
    // is expected to say so once before it falls back.
    DeviceUniqueIdentifier::SetSources({.networkInterfaceFolder = (data.path() / "no-such-folder").string(),
                                        .machineIdFiles = {machineId},
                                        .advertisingIdentifier = {}});
    EXPECT_EQ(Identify(), std::vector<std::string>{MACHINE_ID});
    EXPECT_EQ(log.Count("[W] [DeviceUniqueIdentifier] No android.permission.ACCESS_WIFI_STATE."), 1);
}

TEST_F(BootstrapTest, WithoutAnAddressTheAdvertisingIdentifierComesFirstWhenThePlatformHasOne)
{
    const struct {
        bool available;
        std::string advertised;
        std::string identifier;
    } cases[] = {{true, "38400000-8cf0-11bd-b23e-10b96e40000d", "38400000-8cf0-11bd-b23e-10b96e40000d"},
                 {true, "", MACHINE_ID},
                 {false, "", MACHINE_ID}};
    for (const auto& c : cases) {
        // Holds the callback the source was given, so that the test chooses when the advertising
        // identifier arrives.
        DeviceUniqueIdentifier::UniqueIdentifierDelegate deliver;
        // The rejected address makes the lookup pass over the hardware step and ask the
        // advertising source. The source returns whether it will deliver; on false the machine id
        // has to arrive at once, without the callback being used.
        UseInterfaces({{"eth0", DeviceUniqueIdentifier::UnsupportMacAddress, "1"}},
                      [&](DeviceUniqueIdentifier::UniqueIdentifierDelegate later) {
                          deliver = std::move(later);
                          return c.available;
                      });
        std::vector<std::string> delivered;
        DeviceUniqueIdentifier::GetAndroidIdentifier([&](const std::string& id) { delivered.push_back(id); });
        if (c.available) {
            EXPECT_TRUE(delivered.empty()) << "the advertising identifier arrives later";
            // An empty advertised identifier counts as none, so the second case still ends with
            // the machine id.
            deliver(c.advertised);
        }
        EXPECT_EQ(delivered, std::vector<std::string>{c.identifier});
    }
}

TEST_F(BootstrapTest, TheUserIdentifierSurvivesRestartsUntilDeleted)
{
    LoginHelper::LoadUID("device");
    EXPECT_EQ(LoginHelper::UID(), "device");
    LoginHelper::SetNewUID("player-7");
    LoginHelper::SetLoginState(LoginState::Guest);
    // Nothing here saves explicitly, so the identifier and the login state must already be on disk
    // when the preferences are read again.
    Restart();
    // The argument is only a default: the stored player-7 wins over it.
    LoginHelper::LoadUID("device");
    EXPECT_EQ(LoginHelper::UID(), "player-7");
    EXPECT_TRUE(LoginHelper::IsGuest());
    EXPECT_FALSE(LoginHelper::IsPlatformAuth());

    LoginHelper::DeleteUID();
    EXPECT_EQ(LoginHelper::UID(), "");
    Restart();
    LoginHelper::LoadUID("device");
    EXPECT_EQ(LoginHelper::UID(), "device");
    // Three loads have run, but the middle one found player-7, so device is logged twice. The
    // warning count that follows has to come before the load with an empty default, which adds
    // one.
    EXPECT_EQ(log.Count("[V] [LoginHelper] Loaded Uid : device"), 2);
    EXPECT_EQ(CountLines("[W] [LoginHelper]"), 0);

    LoginHelper::LoadUID("");
    EXPECT_EQ(log.Count("[W] [LoginHelper] 기존에 저장된 UID가 잘못되어 기본값()으로 설정되었다."), 1);
}

TEST_F(BootstrapTest, TheServiceStartsOnceWithTheDeviceIdentifierAndDropsUnsupportedAnalytics)
{
    DworlaService service;
    service.SetupAnalytics({AnalyticsType::GameEventAnalytics});
    Await(service.InitializeAsync());
    EXPECT_EQ(service.DefaultUID, MACHINE_ID);
    EXPECT_EQ(service.CurrentUID(), MACHINE_ID);
    ASSERT_NE(service.Analytics(), nullptr);
    EXPECT_EQ(service.Analytics()->AdapterCount(), 0u);
    EXPECT_EQ(log.Count("[D] [AnalyticsManager] GameEventAnalytics is not supported!"), 1);

    // The hardware changes between the two initialisations. A second lookup would turn DefaultUID
    // into the hash of this address, so an unchanged machine id shows that the repeated call stops
    // early.
    UseInterfaces({{"eth0", "02:fc:00:00:00:01", "1"}});
    Await(service.InitializeAsync());
    EXPECT_EQ(service.DefaultUID, MACHINE_ID);
    EXPECT_EQ(log.Count("[V] [DworlaService] 이미 초기화 되어 있다"), 1);
    // Still one: the repeated call doesn't go through the requested analytics types again.
    EXPECT_EQ(log.Count("[D] [AnalyticsManager] GameEventAnalytics is not supported!"), 1);
    EXPECT_EQ(service.CreateGameService(), nullptr);
}

TEST_F(BootstrapTest, TheComponentFormFindsTheIdentifiersOnce)
{
    PlatformService& service = GameObject::Create("PlatformService").AddComponent<PlatformService>();
    // Analytics can already be used before InitializeAsync has run.
    EXPECT_EQ(service.Analytics().AdapterCount(), 0u);
    Await(service.InitializeAsync());
    Await(service.InitializeAsync());
    EXPECT_EQ(service.DefaultUID, MACHINE_ID);
    EXPECT_EQ(service.CurrentUID(), MACHINE_ID);
    EXPECT_EQ(log.Count("[V] [PlatformService] 이미 초기화 되어 있다"), 1);
}

TEST_F(BootstrapTest, PlatformSignInIsNotPartOfThisBuild)
{
    DworlaService service;
    std::vector<std::string> results;
    EXPECT_FALSE(Await(service.LoginAsync()));
    service.Login([&](bool ok) { results.push_back(ok ? "ok" : "failed"); });
    // The message is appended to the outcome, so a plain "failed" in the results also proves that
    // the message is empty.
    service.Login([&](bool ok, const std::string& message) { results.push_back((ok ? "ok" : "failed") + message); });
    EXPECT_EQ(results, (std::vector<std::string>{"failed", "failed"}));
    // One warning for each of the three ways to log in.
    EXPECT_EQ(log.Count("[W] [DworlaService] DefineSymbols에 ML_GPGS_SUPPORT 또는 ML_GAMECENTER_SUPPORT를 선언되어 있지 "
                        "않다."),
              3);
}

TEST_F(BootstrapTest, TheEditorAdapterSignsInAsAGuest)
{
    EditorGameAdapter adapter;
    adapter.Initialize();
    std::vector<bool> results;
    adapter.LoginGuest("guest-1", [&](bool ok) { results.push_back(ok); });
    EXPECT_FALSE(adapter.IsLoggedIn());
    EXPECT_TRUE(adapter.IsGuestUser());
    EXPECT_TRUE(adapter.IsAuthenticated());
    EXPECT_EQ(LoginHelper::UID(), "guest-1");

    // Login replaces guest-1 with guest-2 and reports being logged in, yet the stored state
    // remains Guest.
    adapter.Login("guest-2", [&](bool ok, const std::string&) { results.push_back(ok); });
    EXPECT_TRUE(adapter.IsLoggedIn());
    EXPECT_EQ(LoginHelper::UID(), "guest-2");
    EXPECT_EQ(LoginHelper::State(), static_cast<int>(LoginState::Guest));

    // This callback is expected not to run. If it did, results would hold a third entry and the
    // final comparison would fail.
    adapter.PostScore(10, [&](bool ok) { results.push_back(ok); }, "board");
    adapter.Logout();
    EXPECT_FALSE(adapter.IsLoggedIn());
    EXPECT_FALSE(adapter.IsGuestUser());
    EXPECT_EQ(LoginHelper::UID(), "");
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
}

TEST_F(BootstrapTest, LanguageAndCountryComeFromTheLocale)
{
    const char* saved = std::getenv("LC_ALL");
    // Copied because setenv may invalidate the text getenv returned. After the loop the pointer is
    // only compared with null, which tells an unset variable from an empty one when restoring.
    const std::string previous = saved != nullptr ? saved : "";
    // The language is the first part and the country the last, in lower case and without the
    // encoding: zh_Hans_CN gives zh and cn, skipping the script in the middle. C has neither part,
    // so both come back empty.
    const struct {
        const char* locale;
        const char* language;
        const char* country;
    } cases[] = {{"ko_KR.UTF-8", "ko", "kr"}, {"zh_Hans_CN", "zh", "cn"}, {"pt_BR", "pt", "br"}, {"C", "", ""}};
    for (const auto& c : cases) {
        ::setenv("LC_ALL", c.locale, 1);
        EXPECT_EQ(DetecteISOCode::GetLanguageCode(), c.language) << c.locale;
        EXPECT_EQ(DetecteISOCode::GetCountryCode(), c.country) << c.locale;
    }
    if (saved != nullptr) {
        ::setenv("LC_ALL", previous.c_str(), 1);
    } else {
        ::unsetenv("LC_ALL");
    }
    EXPECT_EQ(log.Count("[D] [DetecteISOCode] Android lang: ko"), 1);
    EXPECT_EQ(log.Count("[D] [DetecteISOCode] Android Country: kr"), 1);
}

TEST(SystemInformationTest, DescribesADesktop)
{
    // Each space becomes its own underscore; the two before Q35 aren't merged.
    EXPECT_EQ(SystemInformation::ToDeviceModel("Standard PC  Q35"), "Standard_PC__Q35");
    EXPECT_FALSE(SystemInformation::IsMobileDevice());
    EXPECT_GT(SystemInformation::SystemMemorySize(), 0);
    EXPECT_EQ(SystemInformation::DeviceModel().find(' '), std::string::npos);
    EXPECT_TRUE(SystemInformation::IsCountry(SystemInformation::Language()));
}
