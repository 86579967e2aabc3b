// The folder in which one installation keeps everything.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Files.h"
#include "platform/Settings.h"

namespace Desktop {

/// Holds the folder's lock for as long as it lives. What it creates is private to the user.
class DataFolder final : public Platform::ISettings {
public:
    /// "euchre" in the user's XDG data folder.
    static std::filesystem::path DefaultRoot();

    /// Creates what is missing, and removes drafts that an interrupted write left in the folders where it writes.
    /// Throws SetupError when the folder or one of its own cannot be written, when another copy of the program has it,
    /// or when its settings are malformed; then it leaves nothing that it made.
    /// A folder that there is no room to make, or in whose place something else stands (a file, a link), is logged,
    /// and the app goes on without it: a write in it fails as on a full disk. The folders are held as they are now:
    /// what is put in the place of one during the run is never followed.
    explicit DataFolder(const std::filesystem::path& root) : DataFolder(root, CreatePrivateFolders) {}
    /// Makes the folder and those missing above it as `CreatePrivateFolders` does, for a test to make it fail.
    using MakeFolders = std::vector<std::filesystem::path> (*)(const std::filesystem::path& folder);
    DataFolder(const std::filesystem::path& root, MakeFolders makeFolders);

    const std::filesystem::path& Root() const { return _root; }

    // The app's own.
    std::filesystem::path AppFiles() const { return _root / "app/files"; }
    std::filesystem::path AppCache() const { return _root / "app/cache"; }
    std::filesystem::path Preferences() const { return _root / "app/preferences.db"; }

    /// For the stand-ins' state. The app never sees it, so it outlasts a wipe of the app's data, except for what a
    /// phone keeps among the app's data.
    std::filesystem::path DeviceFiles() const { return _root / "device"; }
    /// What the stand-ins keep in `DeviceFiles` on the app's behalf, which a phone keeps among the app's data.
    static constexpr std::string_view AttributionFile = "attribution.json";
    static constexpr std::string_view ConsentFile = "consent.json";
    static constexpr std::string_view NotificationsFile = "notifications.json";
    static constexpr std::string_view RemoteConfigCacheFile = "remote-config-cache.json";
    static constexpr std::string_view AppIdFile = "app-id";
    /// They go when the app's data is wiped, and a launch that finds the app's files gone finds none of them either,
    /// so that it is a first launch to every service.
    static constexpr std::string_view AppStateFiles[] = {AttributionFile, ConsentFile, NotificationsFile,
                                                         RemoteConfigCacheFile, AppIdFile};
    /// Stands for a promised wipe of the app's data. It outlasts `Forget`, and goes once a launch has wiped them. Until
    /// the request that the wipe goes with is known to have gone, it holds that request, which the launch keeps in
    /// `RequestFile` before the promise goes.
    static constexpr std::string_view WipeFile = "app-wipe";
    /// The request of a deletion whose wipe a launch has made, until the app has sent it. It outlasts the wipe.
    static constexpr std::string_view RequestFile = "deletion-request";
    /// For what a phone would have sent to somebody.
    std::filesystem::path Outbox() const { return DeviceFiles() / "outbox"; }
    /// Each support ticket in the outbox has a folder, which holds its attachments, under the names of the player's
    /// files, in `AttachmentsFolder`, and then its `TicketFile`.
    static constexpr std::string_view AttachmentsFolder = "attachments";
    static constexpr std::string_view TicketFile = "ticket.json";
    std::filesystem::path JournalFile() const { return DeviceFiles() / "journal.jsonl"; }

    /// One JSON object of texts, read once.
    std::filesystem::path SettingsFile() const { return _root / "settings.json"; }
    std::string Text(std::string_view name) const override;

    const std::string& DeviceId() const { return _deviceId; }
    /// Random like the device id, but the app's: the ids that the services give this installation of the app are made
    /// from it, so that they are new once its data is wiped.
    const std::string& AppId() const { return _appId; }

    /// Removes the files of `AppStateFiles`, which the stand-ins do not write again in this run; a folder in the place
    /// of one is set aside.
    void Forget();
    bool HasForgotten() const { return _hasForgotten; }
    /// A promise that cannot be written is logged, and the app goes on without it.
    bool PromiseRequest(std::string_view request);
    void DropRequest();
    bool PromiseWipe();
    /// Found at the launch, and kept until it is dropped.
    const std::optional<std::string>& PendingRequest() const { return _pendingRequest; }
    void DropPendingRequest();

private:
    class Lock {
    public:
        explicit Lock(const std::filesystem::path& folder);
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock();

    private:
        int _descriptor;
    };

    /// What a start has made. Unless it is kept, it goes again, the last first, so that a start that fails leaves the
    /// disk as it found it.
    class Made {
    public:
        Made() = default;
        Made(const Made&) = delete;
        Made& operator=(const Made&) = delete;
        ~Made();

        void Add(std::filesystem::path path) { _paths.push_back(std::move(path)); }
        void Keep() { _paths.clear(); }

    private:
        std::vector<std::filesystem::path> _paths;
    };

    /// What an earlier run left in `WipeFile`: no promise, a bare wipe, or a wipe for a request. Only a request's
    /// promise has text, and it is written whole, so one that cannot be read may be a request's: it stands for a
    /// request without its ids, which then goes with the app's own.
    struct FoundPromise {
        enum class Kind { None, Wipe, Request };
        Kind What = Kind::None;
        std::string Request;
    };

    void ReadSettings();
    bool Promise(std::string_view promise, std::string_view what);
    void RemoveAppState();
    /// The steps of a start, in this order.
    void CreateContents();
    void CreateOwnFolders(std::initializer_list<std::filesystem::path> folders);
    FoundPromise ReadPromise() const;
    /// Makes a promised wipe first. A launch that finds the app's files gone forgets what the stand-ins keep for it.
    void CreateAppFolders(bool isWipePromised);
    /// Keeps the request of a promise found at the start, and then lets the promise go.
    void KeepPromise(const FoundPromise& promise);
    /// Whether the folder is there: false when there is no room to make it, or when something else stands in the place
    /// of one of the app's own, which `isOwn` says that it is.
    bool CreateFolder(const std::filesystem::path& folder, bool isOwn);
    std::string ReadOrMakeId(const std::filesystem::path& file);

    std::filesystem::path _root;
    MakeFolders _makeFolders;
    std::optional<Lock> _lock;
    HeldFolders _held;
    Made _made;  ///< Goes before the lock.
    std::map<std::string, std::string, std::less<>> _settings;
    std::string _deviceId;
    std::string _appId;
    std::optional<std::string> _pendingRequest;
    bool _hasForgotten = false;
};

}  // namespace Desktop
