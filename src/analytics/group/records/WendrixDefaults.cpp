/*
 * Reads the facts that fill the first events of a session. The tracking state and the advertising
 * id come from a Java class on Android, so LookUp moves them to a worker and their callbacks run
 * there; the other facts are returned directly on the calling thread. A look-up that throws before
 * its callback is logged and the callback is not called, so whatever waits for it does not go on.
 */
#include "analytics/group/records/WendrixDefaults.h"

#include <cstdlib>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "analytics/group/client/Wendrix.h"
#include "analytics/group/core/Json.h"
#include "analytics/group/health/WendrixHealthMetricsReporter.h"
#include "base/Guid.h"
#include "base/Log.h"
#include "base/text/Strings.h"
#include "core/localization/LocalizationController.h"
#include "core/localization/LocalizationHelper.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/tasks/Worker.h"
#include "engine/time/Clock.h"
#include "platform/java/Java.h"

namespace Farrowby::WendrixEvents {

using WendrixHealthMetricsReporter::SendCounterMetric;

namespace {

/// Gives one member of what the method answers, and counts the error that the answer may tell of.
std::string AskAutofill(std::string_view method, std::string_view member) {
    if (Application::Facts().Platform != RuntimePlatform::Android) return "";
    const Platform::JavaClass autofill("com.farrowby.wendrix.Autofill");
    const Json answer = Core::Json::Deserialize(autofill.Call<std::string>(method));
    const std::string* value = Core::Json::FindText(answer, member);
    const std::string* exception = Core::Json::FindText(answer, "exception");
    // Both members must be there as text, though either may be empty; the throw ends up in
    // LookUp's handler.
    if (!value || !exception) throw FormatError(fmt::format("The answer of {} cannot be read.", method));
    // A reported exception is only counted; the value is still returned.
    if (!exception->empty()) SendCounterMetric("exception", SampleRate::TenPercent, {Tag("DeviceId", *exception)});
    return *value;
}

std::string AskTrackingState() {
    return AskAutofill("isAdTrackingEnabled", "adTrackingState");
}

// Success needs a usable id together with enabled tracking: enabled with a blank or all-zero id
// gives "unknown", while disabled gives "limited" whatever the id.
std::string_view IdResult(std::string_view id, std::string_view trackingState) {
    const bool isValid = !IsBlank(id) && id != Guid().ToString();
    if (isValid && trackingState == "enabled") return "success";
    if (trackingState == "disabled") return "limited";
    return trackingState == "exception" ? "error" : "unknown";
}

void LookUp(std::function<void()> lookUp) {
    // The logger is fetched here, on the calling thread, and captured by reference, so it must
    // outlive the task.
    Worker::Pool().Post([lookUp = std::move(lookUp), &logger = Wendrix::Instance().Logger()] {
        try {
            lookUp();
        } catch (const std::exception& error) {
            logger.Error(fmt::format("Failed to look up the advertising data: {}", Log::Quote(error.what())));
        }
    });
}

}  // namespace

std::string WendrixDefaults::BundleId() {
    return Application::Facts().Identifier;
}

std::string WendrixDefaults::ClientGameVersion() {
    return Application::Facts().Version;
}

std::string WendrixDefaults::ClientModuleVersion() {
    return fmt::format("{}-native", SdkVersion);
}

std::string WendrixDefaults::DeviceArchitecture() {
    return Application::Device().ProcessorType;
}

double WendrixDefaults::DeviceDisplayHeight() {
    return Screen::Height();
}

double WendrixDefaults::DeviceDisplayWidth() {
    return Screen::Width();
}

std::string WendrixDefaults::DeviceLanguage() {
    using namespace Trelvok::Localization;
    const Language language = Trelvok::Localization::Core::LocalizationController::DeviceLanguage();
    if (language == Language::Hindi) return "--";
    return std::string(Helpers::LocalizationHelper::LanguageToIsoCode(language).value_or("??"));
}

std::string WendrixDefaults::DeviceName() {
    return Application::Device().Model;
}

int WendrixDefaults::DeviceNrCores() {
    return Application::Device().ProcessorCount;
}

std::int64_t WendrixDefaults::DeviceRam() {
    return Application::Device().MemoryMegabytes;
}

std::string WendrixDefaults::OsVersion() {
    return Application::Device().OperatingSystem;
}

std::string WendrixDefaults::Platform() {
    const AppFacts& app = Application::Facts();
    // Tested first, because an editor also has a Platform value, which the lines below would
    // report.
    if (app.IsEditor) return "?";  // the service has no name for an editor on Linux
    if (app.Platform == RuntimePlatform::Android) return "android";
    return app.Platform == RuntimePlatform::IPhone ? "ios" : "linux";
}

std::string WendrixDefaults::Timezone() {
    return Timezone(Clock::LocalNow().UtcOffset());
}

std::string WendrixDefaults::Timezone(TimeSpan utcOffset) {
    // The sign is taken from the whole offset, since the hours alone are 0 for minus 30 minutes;
    // that offset gives "GMT-00:30", and minus 3 hours 30 gives "GMT-03:30".
    return fmt::format("GMT{}{:02}:{:02}", utcOffset < TimeSpan::Zero() ? '-' : '+', std::abs(utcOffset.Hours()),
                       std::abs(utcOffset.Minutes()));
}

std::string WendrixDefaults::VendorId() {
    // Only an iPhone reports a vendor id; other platforms give the bundle id in its place.
    if (Application::Facts().Platform != RuntimePlatform::IPhone) return BundleId();
    const std::string& id = Application::Device().Id;
    // The empty id is still returned, and the optional VendorId field then stays unset.
    if (id.empty()) Wendrix::Instance().Logger().Error("The device has no vendor identifier");
    return id;
}

void WendrixDefaults::AdvertisingTrackingEnabled(std::function<void(bool)> callback) {
    // Any state but "enabled", including the empty one of other platforms, gives false.
    LookUp([callback = std::move(callback)] { callback(AskTrackingState() == "enabled"); });
}

void WendrixDefaults::DeviceId(std::function<void(const std::string&)> callback) {
    LookUp([callback = std::move(callback)] {
        // Asked anew here, because the metric below is labelled with it. A throw from either
        // question skips both the metric and the callback.
        const std::string trackingState = AskTrackingState();
        const std::string id = AskAutofill("getAdvertisingId", "advertisingId");
        SendCounterMetric("deviceid", SampleRate::TenPercent, {Tag("result", IdResult(id, trackingState))});
        callback(id);
    });
}

}  // namespace Farrowby::WendrixEvents
