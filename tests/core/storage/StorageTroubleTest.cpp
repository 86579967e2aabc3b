/*
 * Makes writing fail for a while and checks that the player is told once and that the newest data
 * still reaches the file. SetUp hands the launch the function that tells the player, and starts
 * the thread manager.
 */
#include "core/storage/DataCache.h"
#include "core/storage/ProgressNotSaved.h"
#include "core/threading/ThreadManager.h"
#include "engine/storage/PreferenceFile.h"
#include "support/DesktopTest.h"
#include "support/FileSizeLimit.h"

namespace {

using TessoraCore::Storage::DataCache::Scripts::TellProgressNotSaved;
using TessoraCore::Utilities::Threading::ThreadManagerStartup;

class StorageTrouble : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        Running().Launch({.TellCannotKeep = TellProgressNotSaved});
        ThreadManagerStartup::InitializeAfterCodeLoaded();
        ThreadManagerStartup::InitializeAfterSceneLoad();
    }
};

TEST_F(StorageTrouble, APlayerIsToldOnceWhenProgressCannotBeKeptAndItIsKeptWhenSpaceReturns) {
    DataCache::SaveString("consent", "given");
    RunFrames(2);
    EXPECT_FALSE(IsVisible("Progress not saved"));
    {
        // The limit holds until the end of this block.
        const FileSizeLimit full(0);
        DataCache::SaveString("statistics", std::string(100'000, 'x'));
        RunFrames(2);
        EXPECT_TRUE(IsVisible("Progress not saved"));
        Tap("OK");
        // This save cannot be kept either, but it brings no second notice.
        DataCache::SaveString("statistics", std::string(200'000, 'y'));
        RunFor(3);
        EXPECT_FALSE(IsVisible("Progress not saved"));
    }
    // Nothing is saved after the limit ends, so the pending data must be written by a retry.
    RunFor(1.5);
    const auto stored = PreferenceFile(Options.App.PreferencesPath).Read();
    EXPECT_TRUE(stored.contains("consent"));
    // 200,000 bytes make 66,667 groups of three, the last one padded, at four characters each.
    EXPECT_EQ(std::get<std::string>(stored.at("statistics")).size(), 266'668u);  // in Base64
    EXPECT_FALSE(IsVisible("Progress not saved"));
}

}  // namespace
