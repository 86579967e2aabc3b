/*
 * Answers a five-star rating by launching the app's store page on the main thread.
 */
#include "engagement/rating/RatingLogicFiveStars.h"

#include "core/native/apps/PackageManager.h"
#include "core/threading/ThreadManager.h"

using TessoraCore::DeviceApps::Android::Bridge::PackageManager;
using TessoraCore::Utilities::Threading::ThreadManager;

void RatingLogicFiveStarsAndroid::UserRatedFiveStars() {
    // The id is copied, as this object may be gone before the launch runs.
    ThreadManager::Instance().RunOnMainThread([bundleId = _bundleId] { PackageManager::LaunchStoreForApp(bundleId); });
}
