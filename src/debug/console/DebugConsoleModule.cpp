/*
 * Builds the log console when the test device is enabled, keeps it across scenes and lets a bus
 * event bring up its popup. The developer page's button sends that same event, so page and popup
 * know nothing of each other.
 */
#include "debug/console/DebugConsoleModule.h"

#include "debug/console/InGameDebugLogManagerCustom.h"
#include "debug/console/InGameDebugPopupCustom.h"
#include "framework/bus/MediatorExtensions.h"
#include "kit/Surfaces.h"

namespace TessoraCore::DebugSystem {
namespace {

using Manager = InGameDebugLogManagerCustom;

void BuildConsole(SceneObject& root, Mediator::IMediator& mediator) {
    Kit::MakeCanvas(root, Kit::Layers::Banners + 1);
    auto& manager = root.Add<Manager>(mediator);
    manager.Popup = InGameDebugPopupCustom::AddTo(root, manager);

    SceneObject& window = root.AddChild("LogWindow");
    window.Box().Fill();
    window.SetActive(false);
    const Kit::Page page = Kit::AddPage(window, "Log", {&manager, &Manager::HideLogWindow});
    Kit::AddIconButton(*page.Bar, "ClearLogs", "delete", {&manager, &Manager::ClearLogs});
    page.List->Content->Get<VerticalLayout>().Edit().Spacing = 4;
    // The manager uses Popup, LogWindow and List without testing them, from its first frame with a
    // log entry on, so all three have to be set while the console is being built.
    manager.LogWindow = window;
    manager.List = page.List;
}

}  // namespace

DebugConsoleModule::DebugConsoleModule(IDebugMenuController& testDevice, Mediator::IMediator& mediator) {
    // Otherwise nothing is built and nothing is subscribed here.
    if (!testDevice.IsEnabled()) return;
    SceneObject& console =
        SceneObject::Instantiate("Console", [&](SceneObject& root) { BuildConsole(root, mediator); });
    console.KeepAcrossScenes();

    InGameDebugPopupCustom* popup = console.Get<Manager>().Popup.Get();
    Mediator::MediatorExtensions::ReadHistoryAndListen(
        mediator, popup, [popup](const DebugConsoleToggleEvent& request) { popup->ShowIfHidden(request.Toggle); });
}

void DebugConsoleDebugMenuPage::BuildPage() {
    AddButton("Show Console Popup", [this] { _mediator.Send(DebugConsoleToggleEvent(true)); });
}

}  // namespace TessoraCore::DebugSystem
