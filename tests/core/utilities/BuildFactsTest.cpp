/*
 * Checks the shipped build number and version, then a folder with a malformed number and no
 * version.
 */
#include "base/Files.h"
#include "core/utilities/app/BuildNumber.h"
#include "core/utilities/app/Version.h"
#include "support/EngineTest.h"

namespace {

using Tessora::Builder::BuildNumber;
using BuildFacts = EngineTest;

TEST_F(BuildFacts, ComeFromTheShippedAssets) {
    EXPECT_GT(BuildNumber::GetBuildNumber(), 0);
    EXPECT_THAT(Tessora::Versioning::Version::Get(), testing::MatchesRegex("[0-9.]+"));
}

TEST_F(BuildFacts, ABadBuildNumberIsLoggedOnceAndAMissingVersionEachTime) {
    Options.App.AssetsPath = Folder.Path();
    WriteFile(Folder.Path() / "build_number.txt", "12a");
    // The restart follows both the new path and the file, so the app starts on them.
    Restart();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(BuildNumber::GetBuildNumber(), 0);
        EXPECT_EQ(Tessora::Versioning::Version::Get(), "");
    }
    // Two failed reads leave one exception for the number, but two messages for the version.
    EXPECT_EQ(Logged(LogLevel::Exception).size(), 1u);
    EXPECT_THAT(Logged(LogLevel::Info), testing::Contains("Can't Read Tessora Version File").Times(2));
}

}  // namespace
