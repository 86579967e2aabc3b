/*
 * Checks how configuration files become the settings that a ConfigurationManager serves. Each test
 * writes JSON files into a temporary assets folder with Ship, loads them through the catalogue,
 * and asks the manager what is enabled and what it holds. Files and overrides must be in place
 * before Load. A separate test covers the messages of the icon's validation.
 */
#include "base/Files.h"
#include "framework/configuration/AssetRow.h"
#include "framework/configuration/ConfigurationManager.h"
#include "framework/configuration/CoreConfiguration.h"
#include "framework/configuration/IosConfiguration.h"
#include "framework/contracts/remoteconfig/PlaceholderRemoteConfig.h"
#include "support/EngineTest.h"

namespace {

using namespace TessoraCore::Configuration;
using namespace TessoraCore::CoreConfigurations;
using namespace TessoraCore::Firebase;
using testing::ElementsAre;
using testing::StartsWith;

class ConfigurationTest : public EngineTest {
protected:
    ConfigurationTest() {
        // GoogleTest runs the constructor before SetUp, so the path is already set by then.
        Options.App.AssetsPath = Folder.Path();
        std::filesystem::create_directories(Folder.Path() / "Configurations");
    }

    void Ship(const std::string& type, std::string_view json) {
        WriteFile(Folder.Path() / "Configurations" / (type + ".json"), json);
    }

    ConfigurationCatalogue Catalogue{
        {Asset<CoreConfiguration>(), Asset<IosConfiguration>(), Asset<RemoteConfigConfiguration>()}};
};

TEST_F(ConfigurationTest, AssetsAreReadOverriddenAndDecideWhatIsEnabled) {
    Ship("CoreConfiguration", R"({"Enabled": false, "WaitForModule": "Ads"})");
    Ship("IosConfiguration", "{}");
    Ship("RemoteConfigConfiguration", R"({"defaults": {"count": "3"}})");
    // Changes one field of what the file gave; its defaults stay and are read below.
    Catalogue.Override<RemoteConfigConfiguration>([](auto& remote) { remote.Enabled = false; });
    const ConfigurationManager assets(Catalogue.Load());

    // CoreConfiguration counts as enabled once its file is loaded, even though the file says
    // false. An empty object leaves IosConfiguration off.
    EXPECT_TRUE(assets.IsConfigurationEnabled<CoreConfiguration>());
    EXPECT_FALSE(assets.IsConfigurationEnabled<IosConfiguration>());
    EXPECT_FALSE(assets.IsConfigurationEnabled<RemoteConfigConfiguration>());
    EXPECT_EQ(assets.Get<CoreConfiguration>().WaitForModule, InitSceneWaitableModule::Ads);

    const PlaceholderRemoteConfig remote(assets);
    // The default is stored as the text "3" and read as a number, although this configuration is
    // disabled.
    EXPECT_EQ(remote.GetLong("count"), 3);
    EXPECT_EQ(remote.GetString("other"), "");
}

TEST_F(ConfigurationTest, AMissingOrDamagedFileLeavesItsTypeOff) {
    Ship("RemoteConfigConfiguration", R"({"Enabled": []})");
    const ConfigurationManager assets(Catalogue.Load());

    EXPECT_FALSE(assets.IsConfigurationEnabled<CoreConfiguration>());
    EXPECT_FALSE(assets.IsConfigurationEnabled<RemoteConfigConfiguration>());
    // Passing no type at all counts as enabled.
    EXPECT_TRUE(assets.IsConfigurationEnabled(std::nullopt));
    // One error in all: the damaged file is reported, and the two missing ones are not.
    EXPECT_THAT(Logged(LogLevel::Error),
                ElementsAre(StartsWith("Cannot read Configurations/RemoteConfigConfiguration")));
    EXPECT_THAT([&] { assets.Get<CoreConfiguration>(); },
                testing::ThrowsMessage<ConfigurationManagerException>(
                    "No configuration registered for type: TessoraCore.CoreConfigurations.CoreConfiguration"));
}

using AlternateIosAppIconTest = EngineTest;

TEST_F(AlternateIosAppIconTest, SaysWhatIsWrongWithIt) {
    // Each case gets past the checks that stopped the one before it; the last has a name and an
    // image and fails on its size alone.
    const std::pair<AlternateIosAppIcon, std::string> cases[] = {
        {{"", "icon"}, "Name is null or empty"},
        {{"Winter", ""}, "Image is null"},
        {{"Winter", "cards/faces/classic/AS"}, "Wrong image size, current: 540x390,expected: 1024x1024"},
    };
    for (const auto& [icon, expected] : cases) {
        std::string error;
        EXPECT_FALSE(icon.IsValid(error));
        EXPECT_EQ(error, expected);
    }
}

}  // namespace
