/*
 * Checks that the ids of the installations and analytics services stay the same over a restart and
 * are replaced once the app's data is forgotten, while the device's own id outlasts both. The
 * fixture asks both services at once and returns the answers in a fixed order, so two lists can be
 * compared place by place.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/IAnalyticsService.h"
#include "platform/IInstallationsService.h"
#include "platform/IServiceState.h"
#include "platform/Platform.h"
#include "support/DesktopTest.h"

namespace {

using testing::MatchesRegex;

/// The ids by which the services tell this installation of the app from others.
class AppIds : public DesktopTest {
protected:
    std::vector<std::string> Ask() {
        std::vector<Task<std::string>> asked;
        asked.push_back(Platform::Get<Platform::IInstallationsService>().GetIdAsync());
        asked.push_back(Platform::Get<Platform::IAnalyticsService>().GetInstanceIdAsync());
        // Both tasks run side by side; their results are read only after the two are done.
        EXPECT_TRUE(RunUntil([&] { return std::ranges::all_of(asked, &Task<std::string>::IsDone); }));
        std::vector<std::string> ids;
        for (const Task<std::string>& task : asked) ids.push_back(task.Result());
        return ids;
    }
};

TEST_F(AppIds, LastFromLaunchToLaunchAndAreNewOnceTheAppsDataIsWiped) {
    const std::vector<std::string> ids = Ask();
    EXPECT_THAT(ids,
                testing::ElementsAre(MatchesRegex("installation-[0-9a-f]{32}"), MatchesRegex("instance-[0-9a-f]{32}")));
    Restart();
    EXPECT_EQ(Ask(), ids);

    const std::string deviceId = Device().Folder.DeviceId();
    Platform::Get<Platform::IServiceState>().Forget();
    Restart();
    const std::vector<std::string> fresh = Ask();
    // Comparing the lists as a whole would pass even if just one of the ids had changed.
    for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_NE(fresh[i], ids[i]);
    EXPECT_EQ(Device().Folder.DeviceId(), deviceId);
}

}  // namespace
