#include "debug/pages/core/DeviceAppsDebugPage.h"

#include "base/text/Format.h"
#include "core/native/DeviceApps.h"
#include "core/native/Native.h"
#include "core/native/NativePopups.h"
#include "core/utilities/text/ColorUtilities.h"
#include "engine/app/Application.h"

namespace TessoraCore::DebugSystem::Pages {
namespace {

using namespace TessoraCore::Utilities::ColorUtilities;
using Popups::NativePopups;
using TessoraCore::DeviceApps::DeviceApps;
using TessoraCore::Utilities::Native;

constexpr std::string_view ExampleId = "com.example.app";

void LaunchApplication() {
    const auto launch = [](const std::string& id) {
        if (!id.empty() && !DeviceApps::Run(id)) NativePopups::Notify("Application could not be launched.");
    };
    NativePopups::Input("Launch Application", "Enter the application's bundle id/package to try to launch.", ExampleId,
                        "Launch", launch, "Cancel");
}

void OpenInStore() {
    const std::string hint = Native::IsAndroid() ? Application::Facts().Identifier : "1234567";
    const std::string message =
        Format("Enter the application's {0} id to open its store page.", Native::IsAndroid() ? "bundle" : "Apple");
    const auto open = [hint](const std::string& id) { DeviceApps::OpenInNativeStore(id.empty() ? hint : id); };
    NativePopups::Input("Open Store Page", message, hint, "Open Store", open, "Cancel");
}

}  // namespace

void DeviceAppsDebugPage::BuildPage() {
    AddButton("Launch Application", LaunchApplication);
    AddButton("Open Store Page", OpenInStore);
    AddButton("Poll Application", {this, &DeviceAppsDebugPage::PollApplication});
    AddLongText("Polled Applications", [this] { return DisplayPolledApplications(); });
}

void DeviceAppsDebugPage::PollApplication() {
    const auto poll = [this](const std::string& id) {
        if (!id.empty()) _pollMap.insert_or_assign(id, DeviceApps::IsInstalled(id));
    };
    NativePopups::Input("Poll Application",
                        "Enter the application's bundle id/package to check if it's installed or not.", ExampleId,
                        "Poll", {this, poll}, "Cancel");
}

std::string DeviceAppsDebugPage::DisplayPolledApplications() const {
    std::string lines;
    for (const auto& [id, isInstalled] : _pollMap) {
        lines += Format("{0} {1}\n", id, isInstalled ? ToGreen("installed") : ToRed("not installed"));
    }
    return lines;
}

}  // namespace TessoraCore::DebugSystem::Pages
