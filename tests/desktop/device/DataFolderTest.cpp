#include <gmock/gmock.h>

#include "base/Files.h"
#include "desktop/device/DataFolder.h"
#include "desktop/device/SetupError.h"
#include "support/TemporaryFolder.h"

using namespace Desktop;
namespace fs = std::filesystem;

TEST(DataFolder, IsPrivateLockedAndKeepsItsOwnDeviceId) {
    const TemporaryFolder home;
    const fs::path root = home.Path() / "share/euchre/";
    std::string id;
    {
        const DataFolder folder(root);
        id = folder.DeviceId();
        EXPECT_THROW(DataFolder{root}, SetupError);
    }
    for (const auto& entry : fs::recursive_directory_iterator(home.Path())) {
        EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry;
    }
    EXPECT_EQ(DataFolder(root).DeviceId(), id);
    EXPECT_NE(DataFolder(home.Path() / "other").DeviceId(), id);
}

TEST(DataFolder, ReadsItsSettingsAndRefusesBrokenOnesWithoutQuotingThem) {
    const TemporaryFolder root;
    const fs::path file = root.Path() / "settings.json";
    for (const char* broken : {R"({"mail.password": "hunter2")", R"({"mail.password": ["hunter2"]})"}) {
        WriteFile(file, broken);
        EXPECT_THAT([&] { DataFolder{root.Path()}; },
                    testing::ThrowsMessage<SetupError>(Not(testing::HasSubstr("hunter2"))));
        EXPECT_FALSE(fs::exists(root.Path() / "app"));
    }

    WriteFile(file, R"({"mail.password": "hunter2"})");
    const DataFolder folder(root.Path());
    EXPECT_EQ(folder.Text("mail.password"), "hunter2");
    EXPECT_EQ(folder.Text("mail.host"), "");
}

TEST(DataFolder, WhatTheStandInsKeepForTheAppGoesWithTheAppsFiles) {
    const TemporaryFolder root;
    const fs::path device = root.Path() / "device";
    {
        const DataFolder folder(root.Path());
    }
    for (const std::string_view file : DataFolder::AppStateFiles) WriteFile(device / file, "{}");
    WriteFile(device / "remote-config.json", "{}");
    {
        const DataFolder folder(root.Path());
    }
    EXPECT_TRUE(fs::exists(device / "consent.json")) << "while the app's files are there";

    fs::remove_all(root.Path() / "app");
    {
        const DataFolder folder(root.Path());
    }
    for (const std::string_view file : DataFolder::AppStateFiles) EXPECT_FALSE(fs::exists(device / file)) << file;
    EXPECT_TRUE(fs::exists(device / "remote-config.json") && fs::exists(device / "id"));
}
