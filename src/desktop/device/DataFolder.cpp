#include "desktop/device/DataFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <initializer_list>
#include <random>
#include <ranges>
#include <system_error>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/Log.h"
#include "base/json/Json.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "desktop/device/SetupError.h"

namespace Desktop {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ThrowUnwritable(const fs::path& folder, std::error_code reason = {errno, std::generic_category()}) {
    throw SetupError(fmt::format("cannot write to the data folder {:?}: {}", folder.string(), reason.message()));
}

/// A folder of the app's own has to be written from the start: finding out at the first save would lose that save.
void RequireWritable(const fs::path& folder) {
    std::error_code error;
    if (!fs::is_directory(folder, error))
        ThrowUnwritable(folder, error ? error : std::make_error_code(std::errc::not_a_directory));
    if (access(folder.c_str(), W_OK) != 0) ThrowUnwritable(folder);
}

/// As a folder that there was no room to make is: it holds nothing of the app's. So does what stands in its place, a
/// link or a file, which the app goes without. One that cannot be looked at may hide something.
bool IsMissing(const fs::path& folder) {
    std::error_code error;
    const fs::file_type type = fs::symlink_status(folder, error).type();
    return type != fs::file_type::directory && type != fs::file_type::unknown;
}

/// What a write that was cut short left behind; `WriteFile` made it, and nothing else reads it. A folder that cannot be
/// read could hide one, and the app's own files may be among them, so it stops the start.
void RemoveDrafts(const fs::path& folder, bool withSubfolders, bool (*isKept)(const fs::path&) = nullptr) {
    std::error_code error;
    if (IsMissing(folder)) return;
    fs::path reading = folder;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!withSubfolders) entry.disable_recursion_pending();
        std::error_code ignored;
        // Only a folder that the walk enters can fail it; links are not entered.
        reading = fs::is_directory(entry->symlink_status(ignored)) ? entry->path() : entry->path().parent_path();
        if (entry->symlink_status(ignored).type() == fs::file_type::regular && IsDraft(entry->path()) &&
            !(isKept && isKept(entry->path()))) {
            fs::remove(entry->path(), ignored);
        }
    }
    if (error) throw SetupError(fmt::format("cannot read the folder {:?}: {}", reading.string(), error.message()));
}

/// A support ticket keeps the names of the player's files among its attachments, and any of them may end as a draft's
/// does. Its `TicketFile` is written once they are whole, so only a ticket without one can hold a draft of them.
bool IsAttachmentOfAWholeTicket(const fs::path& file) {
    const fs::path folder = file.parent_path();
    std::error_code ignored;
    return folder.filename() == DataFolder::AttachmentsFolder &&
           fs::exists(fs::symlink_status(folder.parent_path() / DataFolder::TicketFile, ignored));
}

/// The drafts of one file of the app's beside it, known by their exact name, as the user's files may be there too.
void RemoveDraftsOf(const fs::path& file) {
    std::error_code error;
    if (std::error_code ignored; !fs::is_directory(file.parent_path(), ignored)) return;  // the user's, perhaps a link
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), error)) {
        std::error_code ignored;
        if (IsDraftOf(entry.path(), file) && entry.is_regular_file(ignored)) fs::remove(entry.path(), ignored);
    }
    if (error)
        throw SetupError(fmt::format("cannot read the folder {:?}: {}", file.parent_path().string(), error.message()));
}

/// Support's tickets and their attachments, which earlier versions opened to others. Links are not entered, and one
/// that cannot be read is left to `RemoveDrafts`, which names it.
void MakeSubfoldersPrivate(const fs::path& folder) {
    if (IsMissing(folder)) return;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (fs::is_directory(entry->symlink_status(ignored))) MakePrivate(entry->path());
    }
}

/// Whether a folder cannot be made for a reason that the start can do without: the app starts, and tells the player
/// when its progress cannot be kept. So it is on a disk that is full, and, for a folder of the app's own inside the
/// data folder, where something else stands in its place, such as a file or a link, which is left as it is. What the
/// user named as the data folder must be one.
bool CanDoWithout(const std::error_code& error, bool isOwn) {
    const bool isTaken = error == std::errc::not_a_directory || error == std::errc::too_many_symbolic_link_levels;
    return error == std::errc::no_space_on_device || error.value() == EDQUOT || (isOwn && isTaken);
}

/// For what the start can do without on a disk that is full.
bool TryToWrite(const fs::path& file, std::string_view bytes, std::string_view what) {
    try {
        WriteFile(file, bytes);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("{} could not be written to {:?}, and the app goes on without it: {}", what, file.string(),
                     error.what());
        return false;
    }
}

/// Settings that the app puts into an address as its host. Only the suffix follows a key: so only it may start with a
/// dot, and it cannot be an address in brackets. The mail server's port is a setting of its own.
constexpr struct {
    std::string_view Name;
    bool FollowsKey;
    bool MayHavePort;
} HostSettings[] = {
    {"group_events.host_suffix", true, true},
    {"group_events.metrics_host", false, true},
    {"mail.host", false, false},
};

/// Each becomes the first label of a host name.
constexpr std::string_view KeySettings[] = {"group_events.production.api_key", "group_events.staging.api_key"};

bool IsPort(std::string_view text) {
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return IsDigit(c); })) return false;
    const auto number = TryParseInt(text);
    return number && *number >= 1 && *number <= 65535;
}

/// Labels of letters, digits and hyphens, or an IPv6 address in brackets, perhaps with a port: nothing that could
/// make a part of the address before it (a key, say) the user of another host, and nothing from which no address can
/// be made, since every request to it would fail and be made again.
bool IsHost(std::string_view text, bool followsKey, bool mayHavePort) {
    if (followsKey && text.starts_with('.')) text.remove_prefix(1);
    const auto portStart = text.rfind(':');
    if (portStart != text.npos && text.find(']', portStart) == text.npos) {
        if (!mayHavePort || !IsPort(text.substr(portStart + 1))) return false;
        text = text.substr(0, portStart);
    }
    if (text.starts_with('[') && text.ends_with(']')) {
        in6_addr address{};
        return !followsKey && inet_pton(AF_INET6, std::string(text.substr(1, text.size() - 2)).c_str(), &address) == 1;
    }
    return text.size() <= 253 && std::ranges::all_of(Split(text, '.'), IsDnsLabel);
}

/// The digits of an id as the app writes it, on a line of its own.
constexpr std::size_t IdSize = 32;

bool IsIdText(std::string_view text) {
    const auto isDigit = [](char c) { return IsDigit(c) || (c >= 'a' && c <= 'f'); };
    return text.size() == IdSize + 1 && text.back() == '\n' && std::ranges::all_of(text.substr(0, IdSize), isDigit);
}

/// Whether a file of the app's stands at the name of a deletion's request or of its promise. The app writes them only
/// through `WriteFile`, each a whole regular file with one name, so a folder, a link of either kind, a pipe or a device
/// there is another's: it is set aside as a damaged file is, and asks for nothing. A file of the app's that cannot be
/// read may hold damaged bytes, and is there all the same.
bool IsRequestThere(const fs::path& file) {
    if (IsMissing(file.parent_path())) return false;
    try {
        return FileSize(file).has_value();
    } catch (const fs::filesystem_error& error) {
        // A link, or no regular file: a socket cannot even be opened.
        const bool isOthers = error.code() == std::errc::too_many_symbolic_link_levels ||
                              error.code() == std::errc::invalid_argument ||
                              error.code() == std::errc::no_such_device_or_address;
        if (!isOthers) return true;
    }
    try {
        const fs::path aside = SetAsideFile(file);
        Log::Warning("{} was no file of the app's, and asks for nothing; it is kept as {}.",
                     Log::Quote(file.filename().string()), Log::Quote(aside.filename().string()));
    } catch (const fs::filesystem_error& error) {
        Log::Warning("{} is no file of the app's, and asks for nothing: {}", Log::Quote(file.filename().string()),
                     error.code().message());
    }
    return false;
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

DataFolder::Made::~Made() {
    std::error_code ignored;
    for (const fs::path& path : _paths | std::views::reverse) fs::remove(path, ignored);
}

DataFolder::DataFolder(const fs::path& root, MakeFolders makeFolders)
    : _root(fs::absolute(root)), _makeFolders(makeFolders) {
    try {
        // The user may have named a link to a folder of theirs.
        // One that there was no room to make holds nothing to guard, and nothing is written in it in this run.
        if (fs::is_directory(_root) || CreateFolder(_root, false)) {
            _lock.emplace(_root);
            _held.Hold(_root, Links::Follow);
        }
        ReadSettings();
        CreateContents();
        // Only where the app writes: its own folders, and support's tickets below the outbox. None of them is a link.
        // The data folder itself may be one of the user's, so there only the drafts of the settings go.
        RemoveDraftsOf(SettingsFile());
        for (const fs::path& folder : {_root / "app", AppFiles(), AppCache(), DeviceFiles()}) {
            RemoveDrafts(folder, false);
        }
        MakeSubfoldersPrivate(Outbox());
        RemoveDrafts(Outbox(), true, IsAttachmentOfAWholeTicket);
    } catch (const fs::filesystem_error& error) {
        ThrowUnwritable(_root, error.code());
    }
    _made.Keep();
}

std::string DataFolder::Text(std::string_view name) const {
    const auto found = _settings.find(name);
    return found == _settings.end() ? "" : found->second;
}

void DataFolder::ReadSettings() {
    if (!fs::exists(SettingsFile())) return;
    const auto text = TryReadFile(SettingsFile());
    if (!text) throw SetupError(fmt::format("cannot read {:?}", SettingsFile().string()));
    const auto settings = TryParseJson(*text);
    if (!settings || !settings->is_object() || !std::ranges::all_of(*settings, &Json::is_string)) {
        throw SetupError(fmt::format("{:?} must hold one JSON object of texts", SettingsFile().string()));
    }
    for (const auto& setting : settings->items()) _settings.emplace(setting.key(), setting.value().get<std::string>());
    for (const auto& [name, followsKey, mayHavePort] : HostSettings) {
        const std::string host = Text(name);
        if (!host.empty() && !IsHost(host, followsKey, mayHavePort)) {
            const std::string_view form = mayHavePort ? "a host, perhaps with a port," : "a host without a port";
            throw SetupError(fmt::format("{:?} must name {} in {:?}", name, form, SettingsFile().string()));
        }
    }
    if (const std::string port = Text("mail.port"); !port.empty() && !IsPort(port)) {
        throw SetupError(
            fmt::format("\"mail.port\" must be a number from 1 to 65535 in {:?}", SettingsFile().string()));
    }
    for (const std::string_view name : KeySettings) {
        const std::string key = Text(name);
        if (!key.empty() && !IsDnsLabel(key)) {
            throw SetupError(fmt::format("{:?} must be one label of letters, digits and hyphens in {:?}", name,
                                         SettingsFile().string()));
        }
    }
    // The transfer library reads them on its own, and would wait for ever on a pipe.
    for (const std::string_view name : {"https.ca_file", "mail.ca_file"}) {
        std::error_code ignored;
        const std::string file = Text(name);
        if (!file.empty() && !fs::is_regular_file(file, ignored)) {
            throw SetupError(fmt::format("{:?} must name a regular file in {:?}", name, SettingsFile().string()));
        }
    }
}

void DataFolder::Forget() {
    _hasForgotten = true;
    RemoveAppState();
}

void DataFolder::RemoveAppState() {
    for (const std::string_view file : AppStateFiles) {
        try {
            RemoveFile(DeviceFiles() / file);
        } catch (const fs::filesystem_error& error) {
            // What stands in the place of the device's folder, and holds nothing of the app's.
            if (error.code() != std::errc::too_many_symbolic_link_levels && error.code() != std::errc::not_a_directory)
                throw;
        }
    }
}

bool DataFolder::PromiseRequest(std::string_view request) {
    return Promise(request, "The request to delete the app's data");
}

void DataFolder::DropRequest() {
    try {
        RemoveFile(DeviceFiles() / WipeFile);
    } catch (const fs::filesystem_error& error) {
        Log::Warning("The request to delete the app's data could not be taken back: {}", error.code().message());
    }
}

bool DataFolder::PromiseWipe() {
    return Promise("", "The wipe of the app's data");
}

void DataFolder::DropPendingRequest() {
    _pendingRequest.reset();
    try {
        RemoveFile(DeviceFiles() / RequestFile);
    } catch (const fs::filesystem_error& error) {
        Log::Warning("The sent request to delete the app's data could not be dropped: {}", error.code().message());
    }
}

bool DataFolder::Promise(std::string_view promise, std::string_view what) {
    try {
        WriteFile(DeviceFiles() / WipeFile, promise);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("{} could not be promised: {}", what, error.what());
        return false;
    }
}

void DataFolder::CreateContents() {
    CreateOwnFolders({DeviceFiles(), Outbox()});
    const FoundPromise promise = ReadPromise();
    CreateAppFolders(promise.What != FoundPromise::Kind::None);
    if (!fs::exists(SettingsFile()) && TryToWrite(SettingsFile(), "{}\n", "The settings' empty file")) {
        _made.Add(SettingsFile());
    }
    _deviceId = ReadOrMakeId(DeviceFiles() / "id");
    _appId = ReadOrMakeId(DeviceFiles() / AppIdFile);
    KeepPromise(promise);
    // One that cannot be read still asks for a deletion, and goes with the app's own ids.
    const fs::path request = DeviceFiles() / RequestFile;
    if (IsRequestThere(request)) _pendingRequest = TryReadFile(request).value_or("");
}

void DataFolder::CreateOwnFolders(std::initializer_list<fs::path> folders) {
    // Nothing is read or removed in a folder of the app's own before it is known to be no link.
    for (const fs::path& folder : folders) {
        if (!CreateFolder(folder, true)) continue;
        RequireWritable(folder);
        _held.Hold(folder);
    }
}

DataFolder::FoundPromise DataFolder::ReadPromise() const {
    const fs::path wipe = DeviceFiles() / WipeFile;
    if (!IsRequestThere(wipe)) return {};
    const auto text = TryReadFile(wipe);
    if (!text) return {.What = FoundPromise::Kind::Request};
    return {.What = text->empty() ? FoundPromise::Kind::Wipe : FoundPromise::Kind::Request, .Request = *text};
}

void DataFolder::CreateAppFolders(bool isWipePromised) {
    if (isWipePromised) RemoveFolder(_root / "app");
    const bool isAppDataGone = !fs::exists(AppFiles());
    CreateOwnFolders({_root / "app", AppFiles(), AppCache()});
    if (isAppDataGone) RemoveAppState();
}

void DataFolder::KeepPromise(const FoundPromise& promise) {
    if (promise.What == FoundPromise::Kind::None) return;
    if (promise.What == FoundPromise::Kind::Request) WriteFile(DeviceFiles() / RequestFile, promise.Request);
    RemoveFolder(DeviceFiles() / WipeFile);  // last, so that a launch that ends before this wipes again
}

bool DataFolder::CreateFolder(const fs::path& folder, bool isOwn) {
    try {
        for (fs::path& made : _makeFolders(folder)) _made.Add(std::move(made));
        return true;
    } catch (const fs::filesystem_error& error) {
        if (!CanDoWithout(error.code(), isOwn)) throw;
        Log::Warning("The folder {} could not be made, and the app goes on without it: {}", Log::Quote(folder.string()),
                     error.code().message());
        return false;
    }
}

/// Not from the app's generators: installations that share a seed are still different devices. Any other text in the
/// file, or a link in its place, is no id of this installation's, and is set aside as a damaged record is. One that
/// cannot be kept serves this run, and the next launch makes another, as for a first launch.
std::string DataFolder::ReadOrMakeId(const fs::path& file) {
    if (fs::exists(fs::symlink_status(file))) {
        const auto text = TryReadFile(file);
        if (text && IsIdText(*text)) return text->substr(0, IdSize);
        try {
            const fs::path aside = SetAsideFile(file);
            Log::Warning("{} held no id of the form that the app writes; it is kept as {}, and a new id is made.",
                         Log::Quote(file.filename().string()), Log::Quote(aside.filename().string()));
        } catch (const fs::filesystem_error& error) {
            Log::Warning("{} held no id of the form that the app writes, and a new id is made: {}",
                         Log::Quote(file.filename().string()), error.code().message());
        }
    }
    std::random_device source;
    std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
    if (TryToWrite(file, id + "\n", "A new id")) _made.Add(file);
    return id;
}

}  // namespace Desktop
