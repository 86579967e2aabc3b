/*
 * Sets up the simulated phone in three steps. The constructor opens the data folder and the
 * journal and applies the user's locale, Describe copies profile and folder data into the engine's
 * options, and SwitchOn installs the services in the running engine. All three work on the same
 * profile and folder, and the Device that SwitchOn returns refers to them without owning them.
 */
#include "desktop/Phone.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "desktop/StandIns.h"
#include "platform/IServiceState.h"
#include "platform/Platform.h"

namespace Desktop {
namespace {

// Installs the object under the Service type and returns a reference to that same object, which is
// good only while something still owns it.
template <class Service, class Value>
Value& Installed(std::shared_ptr<Value> value) {
    Platform::Install<Service>(value);
    return *value;
}

/// What the phone keeps for the app. With it go the dialogs in which its services would still ask the player.
class AppState final : public Platform::IServiceState {
public:
    AppState(DataFolder& folder, DialogQueue& dialogs) : _folder(folder), _dialogs(dialogs) {}

    // The dialogs fall silent before the folder forgets, so that no open question outlasts the
    // state it belongs to.
    void Forget() override {
        _dialogs.Silence();
        _folder.Forget();
    }
    bool PromiseRequest(std::string_view request) override { return _folder.PromiseRequest(request); }
    void DropRequest() override { _folder.DropRequest(); }
    bool PromiseWipe() override { return _folder.PromiseWipe(); }
    std::optional<std::string> PendingRequest() const override { return _folder.PendingRequest(); }
    void DropPendingRequest() override { _folder.DropPendingRequest(); }

private:
    // Both are only borrowed and must outlive this object.
    DataFolder& _folder;
    DialogQueue& _dialogs;
};

}  // namespace

// Members are initialized in the order of the header: the journal needs the folder, so it has to
// stay declared after it.
Phone::Phone(DeviceProfile profile, const std::filesystem::path& dataFolder)
    : _profile(std::move(profile)),
      _folder(std::make_shared<DataFolder>(dataFolder)),
      _journal(_folder->JournalFile()) {
    ApplyLocale(_profile, UserLocale());
}

void Phone::Describe(EngineOptions& options) const {
    options.App.Platform = _profile.Platform;
    options.App.IsEditor = _profile.IsEditor;
    options.App.IsDebugBuild = _profile.IsDebugBuild;
    options.App.PersistentDataPath = _folder->AppFiles();
    options.App.CachePath = _folder->AppCache();
    options.App.PreferencesPath = _folder->Preferences();
    // Replaces the whole Device option, so a field not named here returns to its default. API
    // level 34 makes the system "Android OS / API-34".
    options.Device = {
        .Id = _folder->DeviceId(),
        .Model = _profile.Model,
        .OperatingSystem = fmt::format("Android OS / API-{}", _profile.ApiLevel),
        .Language = _profile.Language,
        .MemoryMegabytes = _profile.MemoryMegabytes,
        .ProcessorCount = _profile.ProcessorCount,
    };
    options.Screen = _profile.Screen;
}

// The fields are filled from top to bottom, so the settings are installed before the Java bridge
// and the dialogs. The Device refers to members of this Phone, which must therefore neither move
// nor end while it is in use.
const Device& Phone::SwitchOn() {
    Application::SetReachability(_profile.Network);
    const Device& device = Installed<Device>(std::make_shared<Device>(Device{
        .Profile = _profile,
        .Folder = Installed<Platform::ISettings>(_folder),
        .Journal = _journal,
        .Java = Installed<Platform::IJavaRuntime>(std::make_shared<JavaRuntime>()),
        .Dialogs = Installed<DialogQueue>(std::make_shared<DialogQueue>()),
    }));
    Platform::Install<Platform::IServiceState>(std::make_shared<AppState>(*_folder, device.Dialogs));
    InstallStandIns(device);
    return device;
}

}  // namespace Desktop
