/*
 * Launches the app's shipped modules without the driver, and checks that they survive damaged
 * preferences and save at a quit.
 */
#include "app/App.h"
#include "core/storage/DataCache.h"
#include "core/utilities/TessoraCommons.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/contracts/installation/IInstallationInfo.h"
#include "framework/modules/Services.h"
#include "support/DesktopTest.h"

namespace {

using TessoraCore::Services;
using TessoraCore::InstallationInfo::LaunchTypes;

using CoreModulesTest = DesktopTest;

TEST_F(CoreModulesTest, AFreshInstallationWithGarbageInItsStoreReachesTheShell) {
    // Written before the launch, so that the modules meet the garbage when they first read their
    // stores.
    for (const char* key : {"tessora-inventory-data", "data_cache_keylist"})
        PreferenceStore::SetString(key, "garbage!");
    Running().Launch(App::Define());

    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveIndex() == 1; }, 5));
    EXPECT_TRUE(Services::Inventory());
    EXPECT_EQ(Services::InstallationInfo()->LaunchType(), LaunchTypes::FirstLaunch);
}

TEST_F(CoreModulesTest, WhatAQuitHandlerSavesIsThereAtTheNextLaunch) {
    Running().Launch(App::Define());
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveIndex() == 1; }, 5));
    Tessora::Utilities::TessoraCommons::ApplicationQuit([] { DataCache::SaveString("farewell", "bye"); });

    // The restart quits the app, which runs the handler. The value is then read from storage
    // without launching again.
    Restart();
    EXPECT_EQ(DataCache::LoadString("farewell"), "bye");
}

}  // namespace
