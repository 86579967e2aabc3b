/*
 * Creates the simulated services and registers them with the platform, driven by a table built at
 * compile time. Row reduces a class and its interfaces to plain function pointers, so that
 * unrelated classes fit in one array. CheckServices uses the table to test the JSON settings
 * without creating anything, and InstallStandIns uses it to create everything. Both parse a
 * section through BehaviourOf, so they apply the same rules.
 */
#include "desktop/StandIns.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include <fmt/format.h>

#include "base/Log.h"
#include "desktop/Device.h"
#include "desktop/ads/AdsPlugin.h"
#include "desktop/android/Activity.h"
#include "desktop/android/Autofill.h"
#include "desktop/android/NativeAlert.h"
#include "desktop/android/NativeLogger.h"
#include "desktop/android/NativePackageManager.h"
#include "desktop/android/NativeRating.h"
#include "desktop/android/NativeShare.h"
#include "desktop/android/NativeUtility.h"
#include "desktop/android/NotificationPermission.h"
#include "desktop/android/NotificationService.h"
#include "desktop/android/UmpConsent.h"
#include "desktop/android/Watchdog.h"
#include "desktop/device/StrictJson.h"
#include "desktop/mail/Mailer.h"
#include "desktop/services/AnalyticsService.h"
#include "desktop/services/AttributionService.h"
#include "desktop/services/CoreService.h"
#include "desktop/services/CrashReporter.h"
#include "desktop/services/HttpsClient.h"
#include "desktop/services/InstallationsService.h"
#include "desktop/services/RemoteConfigService.h"
#include "desktop/services/SocialService.h"
#include "desktop/services/StoreUpdates.h"
#include "desktop/services/SupportService.h"
#include "desktop/services/TrackingAuthorization.h"
#include "desktop/services/UrlOpener.h"
#include "desktop/sharing/ShareSheet.h"
#include "desktop/sharing/SocialApps.h"
#include "platform/Platform.h"

namespace Desktop {
namespace {

struct StandInRow {
    void (*Install)(const Device&);
    // Empty for a class that takes no settings; Check is then null.
    std::string_view Section;
    void (*Check)(const Json& services) = nullptr;
};

// A static Section marks a class that takes settings. Such a class also needs a nested Behaviour
// type and a constructor that accepts one after the device.
template <class StandIn>
concept Steerable = requires { StandIn::Section; };

template <Steerable StandIn>
auto BehaviourOf(const Json& services) {
    // A section that is absent is parsed as an empty object, so a profile need not name every
    // service.
    return FromStrictJson<typename StandIn::Behaviour>(services.value(StandIn::Section, Json::object()));
}

template <class StandIn, class... Interfaces>
void Install(const Device& device) {
    std::shared_ptr<StandIn> standIn;
    // The branch not taken is never compiled for that class, so a class without a Behaviour can
    // pass through here.
    if constexpr (Steerable<StandIn>) {
        standIn = std::make_shared<StandIn>(device, BehaviourOf<StandIn>(device.Profile.Services));
    } else {
        standIn = std::make_shared<StandIn>(device);
    }
    // One object, registered under its own type and then under each interface. Row<Mailer,
    // Platform::IMailer> makes a single Mailer with two registrations, so its state is the same
    // whichever way it is looked up.
    Platform::Install(standIn);
    (Platform::Install<Interfaces>(standIn), ...);
}

template <class StandIn, class... Interfaces>
constexpr StandInRow Row() {
    // The address of the Install made for this very class and its interfaces; nothing is created
    // until the row is used.
    StandInRow row{.Install = Install<StandIn, Interfaces...>};
    if constexpr (Steerable<StandIn>) {
        row.Section = StandIn::Section;
        // The parsed result is dropped: only the exception for a bad section matters.
        row.Check = [](const Json& services) { BehaviourOf<StandIn>(services); };
    }
    return row;
}

constexpr StandInRow Catalogue[] = {
    // Android, and the plug-ins that wrap it
    Row<Activity>(),
    Row<UrlOpener, Platform::IUrlOpener>(),
    Row<NotificationPermission, Platform::IPermissions>(),
    Row<NotificationService, Platform::INotificationService>(),
    Row<StoreUpdates, Platform::IStoreUpdates>(),
    Row<NativeUtility>(),
    Row<NativeAlert>(),
    Row<NativePackageManager>(),
    Row<NativeLogger>(),
    Row<NativeRating>(),
    Row<NativeShare>(),
    Row<ShareSheet, Platform::IShareSheet>(),
    Row<SocialApps, Platform::ISocialPosts>(),
    Row<Autofill>(),
    Row<UmpConsent>(),
    Row<Watchdog, Platform::IWatchdogLibrary>(),

    // iOS
    Row<TrackingAuthorization, Platform::ITrackingAuthorization>(),

    // Outside services
    Row<AdsPlugin>(),
    Row<CoreService, Platform::ICoreService>(),
    Row<InstallationsService, Platform::IInstallationsService>(),
    Row<RemoteConfigService, Platform::IRemoteConfigService>(),
    Row<HttpsClient, Platform::IHttpsClient>(),
    Row<CrashReporter, Platform::ICrashReporter>(),
    Row<AnalyticsService, Platform::IAnalyticsService>(),
    Row<SocialService, Platform::ISocialService>(),
    Row<AttributionService, Platform::IAttributionService>(),
    Row<Mailer, Platform::IMailer>(),
    Row<SupportService, Platform::ISupportService>(),
};

}  // namespace

// Throws JsonError at the first section that is unknown or does not parse. Sections that are
// absent are not reported.
void CheckServices(const Json& services) {
    for (const auto& section : services.items()) {
        const auto* row = std::ranges::find(Catalogue, section.key(), &StandInRow::Section);
        // An empty key would match a row without a section, so the null Check has to be tested as
        // well; calling it would crash.
        if (row == std::end(Catalogue) || !row->Check) {
            throw JsonError(fmt::format("unknown service {}", Log::Quote(section.key())));
        }
        try {
            // Takes the whole object, because the row finds its own section in it.
            row->Check(services);
        } catch (const JsonError& error) {
            // Thrown again with the section in front, so the message tells which service the
            // parser's complaint is about.
            throw JsonError(fmt::format("Services.{}: {}", section.key(), error.what()));
        }
    }
}

void InstallStandIns(const Device& device) {
    // If one constructor throws, the loop ends there and the rows before it stay installed.
    for (const StandInRow& row : Catalogue) row.Install(device);
}

}  // namespace Desktop
