/*
 * Checks that the cross-promotion and update pages still show their rows when something behind
 * them fails: a provider that throws while starting, or a stored value that is unreadable or out
 * of range. The first test replaces one module's factory in the catalogues before it hands them to
 * Start, so the app itself builds and wires the failing module. The update tests write their
 * preferences after Start and before OpenPage, so the page meets them as it opens.
 */
#include <algorithm>
#include <memory>
#include <span>

#include "app/pages/PagesTest.h"
#include "engagement/promotion/CrossPromo.h"
#include "engagement/updates/InAppUpdateController.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/modules/ModuleDeclaration.h"

namespace {

using namespace testing;
using namespace TessoraCore::Firebase::RemoteConfig;
using Tessora::Modules::CrossPromotion::CrossPromo;
using Tessora::Modules::CrossPromotion::CrossPromoException;

/// The app's remote settings, but a sorting provider that reads them fails to start.
class SortingFails final : public IRemoteConfig {
public:
    explicit SortingFails(IRemoteConfig& remoteConfig) : _remoteConfig(remoteConfig) {}

    std::vector<std::string> Keys() const override { return _remoteConfig.Keys(); }
    Event<>& OnConfigFetched() override { return _remoteConfig.OnConfigFetched(); }
    TimeSpan ConfigCache() const override { return _remoteConfig.ConfigCache(); }
    TessoraCore::Firebase::RemoteConfig::Status Status() const override { return _remoteConfig.Status(); }
    bool IsReady() const override { return _remoteConfig.IsReady(); }
    bool GetBoolean(std::string_view key) const override { return _remoteConfig.GetBoolean(key); }
    // The one call that is not passed on. It throws for any key, so a provider that reads a text
    // setting cannot start, while those that read other kinds still get real values.
    std::string GetString(std::string_view key) const override { throw CrossPromoException(std::string(key)); }
    std::int64_t GetLong(std::string_view key) const override { return _remoteConfig.GetLong(key); }
    double GetDouble(std::string_view key) const override { return _remoteConfig.GetDouble(key); }
    std::vector<std::uint8_t> GetByteArray(std::string_view key) const override {
        return _remoteConfig.GetByteArray(key);
    }

private:
    // Not owned: the wrapped settings must outlive this object.
    IRemoteConfig& _remoteConfig;
};

// Keeps the failing settings together with the module that reads them. Settings must stay declared
// before Module: members are built in that order and destroyed in reverse, so the module's
// reference is valid for its whole life.
struct CrossPromoWithoutSorting {
    CrossPromoWithoutSorting(IRemoteConfig& remoteConfig, TessoraCore::Configuration::IConfigurationManager& configs,
                             TessoraCore::Mediator::IMediator& mediator)
        : Settings(remoteConfig), Module(Settings, configs, mediator) {}

    SortingFails Settings;
    CrossPromo Module;
};

using EngagementPages = PagesTest;

TEST_F(EngagementPages, CrossPromotionShowsAProviderThatFailedToStartAndLogsItOnce) {
    auto catalogues = App::ShippedCatalogues();
    // The result is used without a check, so the shipped catalogues must contain a row for
    // CrossPromo.
    auto& row = *std::ranges::find(catalogues.Modules, TypeId::Of<CrossPromo>(),
                                   &TessoraCore::Initialization::ModuleDeclaration::Type);
    // The dependencies come as untyped pointers, known only by position: settings, configurations,
    // mediator. The casts must follow the order in which the module declares them.
    row.Create = [](std::span<void* const> dependencies) -> std::shared_ptr<void> {
        const auto made = std::make_shared<CrossPromoWithoutSorting>(
            *static_cast<IRemoteConfig*>(dependencies[0]),
            *static_cast<TessoraCore::Configuration::IConfigurationManager*>(dependencies[1]),
            *static_cast<TessoraCore::Mediator::IMediator*>(dependencies[2]));
        // The returned pointer points at the module but shares ownership of the whole struct, so
        // the settings live as long as the module is held.
        return std::shared_ptr<void>(made, &made->Module);
    };
    Start(std::move(catalogues));
    OpenPage("Cross Promo");
    Refresh();

    EXPECT_THAT(PageText(), AllOf(HasSubstr("ResourceProvider: LocalAssetResourceProvider"),
                                  HasSubstr("SortingProvider: none, it failed to start")));
    // The count compares whole messages. It must be 1 although the page was opened and refreshed,
    // so drawing the page may not log the failure again.
    EXPECT_EQ(
        std::ranges::count(Logged(LogLevel::Error), "Cross promotion's SortingProvider: none, it failed to start"), 1);
}

TEST_F(EngagementPages, UpdatesShowEveryRowWhenTheStoredDetectionDateCannotBeRead) {
    using Tessora::Modules::InAppUpdates::InAppUpdateController;
    Start();
    PreferenceStore::SetInt(InAppUpdateController::LastCheckedVersionKey, 120);
    PreferenceStore::SetString(InAppUpdateController::LastUpdateDetectedDateKey, "the day before yesterday");
    OpenPage("InAppUpdate");
    // Only the date is unreadable. The version before it and the state after it must still appear,
    // which shows that the page did not stop at the bad value.
    EXPECT_THAT(PageText(), AllOf(HasSubstr("Last Checked Version 120"), HasSubstr("Detected Unavailable"),
                                  HasSubstr("Current update state")));
}

TEST_F(EngagementPages, UpdatesShowACheckedVersionOutOfItsRangeAsNone) {
    using Tessora::Modules::InAppUpdates::InAppUpdateController;
    Start();
    PreferenceStore::SetInt(InAppUpdateController::LastCheckedVersionKey, -5);
    OpenPage("InAppUpdate");
    // -5 is shown as 0, and the warning names the key that held it.
    EXPECT_THAT(PageText(), HasSubstr("Last Checked Version 0"));
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr(InAppUpdateController::LastCheckedVersionKey)));
}

}  // namespace
