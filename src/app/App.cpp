/*
 * Assembles the definition that the engine launches: startup hooks, scenes, templates and the
 * callback for progress that cannot be kept. The hooks form one list in which each entry names its
 * phase. The app's own come first, then those that the initializer makes from the catalogues, and
 * last the one that publishes the modules. The code here settles that order and leaves running the
 * hooks to the engine.
 */
#include "app/App.h"

#include <utility>
#include <vector>

#include "ads/height/TkFooterAdHeightInitializer.h"
#include "ads/mediation/MediationInitializer.h"
#include "analytics/group/core/MainThreadDispatcher.h"
#include "app/ConfigurationCatalogue.h"
#include "app/ModuleCatalogue.h"
#include "app/SceneCatalogue.h"
#include "core/localization/LocalizationSettings.h"
#include "core/storage/DataCacheIntMigrator.h"
#include "core/storage/ProgressNotSaved.h"
#include "core/threading/ThreadManager.h"
#include "framework/bus/IMediator.h"
#include "framework/bus/messages/SharedMessages.h"
#include "framework/modules/Services.h"
#include "kit/Room.h"
#include "table/weekly/ThemeOverrider.h"

namespace App {

using namespace TessoraCore;

namespace {

/// The kit's dialogs and windows keep clear of the strip that the footer's height last asked for.
void FollowFooterStrip() {
    // The source is a function, so the strip is worked out from the bus's last messages whenever
    // it is called, and no copy can go stale.
    Kit::SetFooterStripSource([]() -> Kit::FooterStrip {
        const auto bus = Services::Mediator();
        const auto footer = bus ? bus->TryGetLastMessage<Mediator::FooterHeightChanged>() : std::nullopt;
        // Without a bus, or before any height has been sent, the dialogs get a default strip.
        if (!footer) return {};
        using Position = Mediator::FooterToggled::FooterPosition;
        const auto toggled = bus->TryGetLastMessage<Mediator::FooterToggled>();
        // A height of 50 with no toggle message gives a strip of 50 that is not on top: only a
        // message that says Top puts it there.
        return {.Height = static_cast<float>(footer->NewHeight),
                .IsOnTop = toggled && toggled->Position == Position::Top};
    });
}

/// The order within a phase matters: modules use the main thread's dispatcher and the migrated store from their
/// constructors, and the locator publishes what the initializer has found.
std::vector<StartupHook> Hooks(Catalogues catalogues) {
    using enum StartupPhase;
    using Trelvok::Localization::Core::LocalizationSettings;
    using Utilities::Threading::ThreadManagerStartup;

    std::vector<StartupHook> hooks = {
        {SubsystemRegistration, [] { LocalizationSettings::Enable(LocalizationSettings::Load()); }},
        {AfterCodeLoaded, ThreadManagerStartup::InitializeAfterCodeLoaded},
        {AfterCodeLoaded, Storage::DataCache::Scripts::DataCacheIntMigrator::MigrateData},
        {BeforeSceneLoad, Farrowby::Core::MainThreadDispatcherRuntime::Install},
        {BeforeSceneLoad, Generated::MediationInitializer::RegisterAdapters},
        {BeforeSceneLoad, Tessora::Helpers::NativeUtils::TkFooterAdHeightInitializer::InstallSupplier},
        {BeforeSceneLoad, FollowFooterStrip},
        {AfterSceneLoad, ThreadManagerStartup::InitializeAfterSceneLoad},
        {AfterSceneLoad, EuchreGame::ThemeOverrider::InitialiseWeeklyEvents},
    };
    // The catalogues are moved into the initializer here, so nothing further down may read them.
    for (StartupHook& hook : Initialization::TessoraInitializer::Hooks(std::move(catalogues))) {
        hooks.push_back(std::move(hook));
    }
    // This shares its phase with entries at the top of the list but has to stand behind the
    // initializer's hooks, whose findings it publishes. Moved up into the braces, it would come
    // before them.
    hooks.push_back({AfterCodeLoaded, Services::FollowModules});
    return hooks;
}

}  // namespace

// The default argument of `Define`. A caller who passes other catalogues changes the initializer's
// hooks and keeps the same scenes, templates and own hooks of the app.
Catalogues ShippedCatalogues() {
    return {.Modules = AllModules(), .Configurations = AllConfigurations()};
}

AppDefinition Define(Catalogues catalogues) {
    return {
        .Hooks = Hooks(std::move(catalogues)),
        .Scenes = AllScenes(),
        .Templates = AllTemplates(),
        .TellCannotKeep = Storage::DataCache::Scripts::TellProgressNotSaved,
    };
}

}  // namespace App
