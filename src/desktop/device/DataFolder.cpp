#include "desktop/device/DataFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <random>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/json/Json.h"
#include "base/text/Strings.h"
#include "desktop/device/SetupError.h"

namespace Desktop {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowUnwritable(const fs::path& folder, std::error_code reason = {errno, std::generic_category()}) {
    throw SetupError(fmt::format("cannot write to the data folder {:?}: {}", folder.string(), reason.message()));
}

/// A folder that exists keeps its permissions: it may be one that the user named.
fs::path CreatePrivateFolder(const fs::path& folder) {
    std::error_code ignored;
    if (!fs::exists(folder.parent_path(), ignored)) CreatePrivateFolder(folder.parent_path());
    if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) ThrowUnwritable(folder);
    return folder;
}

/// Not from the app's generators: installations that share a seed are still different devices.
std::string NewDeviceId() {
    std::random_device source;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

}  // namespace

DataFolder::Lock::Lock(const fs::path& folder) {
    if (access(folder.c_str(), W_OK) != 0) ThrowUnwritable(folder);
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) ThrowUnwritable(folder);
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw SetupError(fmt::format("another copy is already running on the data folder {:?}", folder.string()));
    }
}

DataFolder::Lock::~Lock() {
    close(_descriptor);
}

fs::path DataFolder::DefaultRoot() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "euchre";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share/euchre";
    throw SetupError("neither XDG_DATA_HOME nor HOME is set: name a folder with --data-dir");
}

DataFolder::DataFolder(const fs::path& root) : _root(fs::absolute(root)), _lock(CreatePrivateFolder(_root)) {
    try {
        ReadSettings();
        CreateContents();
    } catch (const fs::filesystem_error& error) {
        ThrowUnwritable(_root, error.code());
    }
}

std::string DataFolder::Text(std::string_view name) const {
    const auto found = _settings.find(name);
    return found == _settings.end() ? "" : found->second;
}

void DataFolder::ReadSettings() {
    if (!fs::exists(SettingsFile())) return;
    const auto settings = TryParseJson(ReadFile(SettingsFile()));
    if (!settings || !settings->is_object() || !std::ranges::all_of(*settings, &Json::is_string)) {
        throw SetupError(fmt::format("{:?} must hold one JSON object of texts", SettingsFile().string()));
    }
    for (const auto& setting : settings->items()) _settings.emplace(setting.key(), setting.value().get<std::string>());
}

void DataFolder::CreateContents() {
    if (!fs::exists(AppFiles())) {
        for (const std::string_view file : AppStateFiles) fs::remove(DeviceFiles() / file);
    }
    for (const fs::path& folder : {AppFiles(), AppCache(), Outbox()}) CreatePrivateFolder(folder);
    if (!fs::exists(SettingsFile())) WriteFile(SettingsFile(), "{}\n");

    const fs::path idFile = DeviceFiles() / "id";
    _deviceId = Trim(TryReadFile(idFile).value_or(""));
    if (!_deviceId.empty()) return;
    _deviceId = NewDeviceId();
    WriteFile(idFile, _deviceId + "\n");
}

}  // namespace Desktop
