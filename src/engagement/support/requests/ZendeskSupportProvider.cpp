/*
 * Creates the request service on its own object, passes tickets on to it, and builds the custom
 * fields that describe the app, the device and the run. Initialize has to come first, as it makes
 * the service and starts listening for crash keys. Those keys gather in _gameFieldData, and
 * AddIdentifierCustomFields writes them into one text field. CreateRequest does not add the
 * fields, so the caller has to put them into the ticket beforehand.
 */
#include "engagement/support/requests/ZendeskSupportProvider.h"

#include <cstdint>
#include <utility>

#include "base/text/Format.h"
#include "core/localization/LocalizationController.h"
#include "core/native/Native.h"
#include "core/utilities/app/BuildNumber.h"
#include "core/utilities/app/Version.h"
#include "engine/app/EngineVersion.h"
#include "engine/app/Screen.h"
#include "framework/bus/MediatorExtensions.h"
#include "framework/configuration/CoreConfiguration.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/contracts/debugmenu/IDebugMenuController.h"
#include "framework/modules/Services.h"

namespace Zendesk::Providers {

using TessoraCore::Services;
using TessoraCore::CoreConfigurations::CoreConfiguration;
using TessoraCore::Mediator::MediatorExtensions;
using TessoraCore::Utilities::Native;
using Trelvok::Localization::Core::LocalizationController;

namespace {

// The ids that the support account has given its fields.
constexpr std::int64_t BUNDLE_ID_FIELD = 19434002376349;
// The ids need 64 bits: even the smallest here, 360000039705, is far above 4294967295, the largest
// unsigned value of 32 bits.
constexpr std::int64_t COMPANY_NAME_FIELD = 19434027132445;
constexpr std::int64_t PRODUCT_NAME_FIELD = 19434034512413;
// Takes one of two fixed words, "os_ios" or "os_android".
constexpr std::int64_t DEVICE_PLATFORM_FIELD = 360000039705;
// Takes "devicetype_tablet" or "devicetype_mobile".
constexpr std::int64_t DEVICE_TYPE_FIELD = 360000039725;
// Takes "tester" on an enabled test device, and otherwise "normal".
constexpr std::int64_t IS_TESTER_FIELD = 19434312170013;
constexpr std::int64_t VERSION_FIELD = 19434345809053;
constexpr std::int64_t BUILD_VERSION_FIELD = 19434355481629;
constexpr std::int64_t TS_VERSION_FIELD = 19434379805981;
constexpr std::int64_t ENGINE_VERSION_FIELD = 19434396480413;
constexpr std::int64_t OPERATING_SYSTEM_FIELD = 360011825718;
// Gets the same value as SHORTCODE_FIELD, the configured GameShortCode, so a change to one entry
// usually concerns both.
constexpr std::int64_t SHORTCODE_2_FIELD = 19434472062109;
constexpr std::int64_t SHORTCODE_FIELD = 22458998604957;
constexpr std::int64_t PHONE_MODEL_FIELD = 22199971314717;
constexpr std::int64_t SCREEN_WIDTH_FIELD = 22200015601437;
constexpr std::int64_t SCREEN_HEIGHT_FIELD = 22200025948957;
constexpr std::int64_t SCREEN_DPI_FIELD = 22200032348957;
// The language of the device, which can differ from the one chosen in the app, sent as
// SELECTED_LANGUAGE_FIELD.
constexpr std::int64_t SYSTEM_LANGUAGE_FIELD = 22479554377245;
constexpr std::int64_t COUNTRY_FIELD = 22479592302237;
constexpr std::int64_t SELECTED_LANGUAGE_FIELD = 22479562075549;
constexpr std::int64_t UNIQUE_ID_FIELD = 28098613135133;
// Takes all gathered crash keys as one text of several lines, which is empty as long as none has
// come.
constexpr std::int64_t ADDITIONAL_GAME_INFO_FIELD = 28248629280285;

}  // namespace

void ZendeskSupportProvider::Initialize(const ZendeskAuthHandler& zendeskAuthHandler,
                                        const ZendeskSettings& zendeskSettings) {
    // Without this, a second call would add another service and a second listener.
    if (_requestService) return;
    _requestService = Object().Add<ZendeskRequestService>(zendeskAuthHandler, zendeskSettings);
    MediatorExtensions::ReadHistoryAndListen(*Services::Mediator(), this,
                                             &ZendeskSupportProvider::AppendCustomGameFieldData);
}

void ZendeskSupportProvider::CreateRequest(ZendeskRequestService::Callback callback,
                                           Models::CreateRequestWrapper wrapper,
                                           Models::Attachments attachments) const {
    _requestService->Send(std::move(callback), std::move(wrapper), std::move(attachments));
}

std::vector<Models::CustomField> ZendeskSupportProvider::AddIdentifierCustomFields() const {
    const auto& config = Services::Configurations()->Get<CoreConfiguration>();
    const AppFacts& app = Application::Facts();
    // Each entry becomes one CustomField, an id and a text. As the value is a string, the build
    // number, the screen's measures and the languages go through ToText. Platform, device type and
    // tester state are turned into fixed words: a tablet for which IsIos is true gives "os_ios"
    // and "devicetype_tablet", and each device for which it is false counts as "os_android". A new
    // field needs a constant above and an entry here.
    return {
        {BUNDLE_ID_FIELD, config.BundleId},
        {COMPANY_NAME_FIELD, app.CompanyName},
        {PRODUCT_NAME_FIELD, app.ProductName},
        {DEVICE_PLATFORM_FIELD, Native::IsIos() ? "os_ios" : "os_android"},
        {DEVICE_TYPE_FIELD, Native::IsTablet() ? "devicetype_tablet" : "devicetype_mobile"},
        {IS_TESTER_FIELD, Services::TestDevice()->IsEnabled() ? "tester" : "normal"},
        {VERSION_FIELD, app.Version},
        {BUILD_VERSION_FIELD, ToText(Tessora::Builder::BuildNumber::GetBuildNumber())},
        {TS_VERSION_FIELD, Tessora::Versioning::Version::Get()},
        {ENGINE_VERSION_FIELD, std::string(EngineVersion)},
        {OPERATING_SYSTEM_FIELD, Application::Device().OperatingSystem},
        {SHORTCODE_2_FIELD, config.GameShortCode},
        {SHORTCODE_FIELD, config.GameShortCode},
        {PHONE_MODEL_FIELD, Native::DeviceModel()},
        {SCREEN_WIDTH_FIELD, ToText(Screen::Width())},
        {SCREEN_HEIGHT_FIELD, ToText(Screen::Height())},
        {SCREEN_DPI_FIELD, ToText(Screen::Dpi())},
        {SYSTEM_LANGUAGE_FIELD, ToText(LocalizationController::DeviceLanguage())},
        {COUNTRY_FIELD, Native::CountryCode()},
        {SELECTED_LANGUAGE_FIELD, ToText(LocalizationController::CurrentLanguage())},
        {UNIQUE_ID_FIELD, Application::Device().Id},
        {ADDITIONAL_GAME_INFO_FIELD, GameFieldDataToString()},
    };
}

void ZendeskSupportProvider::AppendCustomGameFieldData(const TessoraCore::Firebase::Crashlytics::CustomKey& msg) {
    // A key that comes again replaces its value and adds no second entry, so the text holds the
    // latest state and not a history. Messages with an empty key are dropped.
    if (!msg.Key.empty()) _gameFieldData.insert_or_assign(msg.Key, msg.Value);
}

std::string ZendeskSupportProvider::GameFieldDataToString() const {
    std::string text;
    // Each line ends with a line break, the last one too. After level=1, coins=5 and level=2, the
    // text is "level: 2", a line break, "coins: 5" and a line break.
    for (const auto& [key, value] : _gameFieldData) text.append(key).append(": ").append(value).append("\n");
    return text;
}

}  // namespace Zendesk::Providers
