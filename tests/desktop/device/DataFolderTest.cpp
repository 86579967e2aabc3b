/*
 * Opens data folders on roots prepared in many states and checks the ids that come back and what
 * is left on disk. Many tests share one pattern: lay out files, links or folders in a temporary
 * place, open a DataFolder in an inner scope, then open another on the same root as the next
 * launch would. The scopes matter, because a root that is still open refuses a second DataFolder.
 * Wiping, setting damaged ids aside and removing drafts happen during construction, so the checks
 * can follow it directly.
 */
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "base/Files.h"
#include "base/json/Json.h"
#include "desktop/device/DataFolder.h"
#include "desktop/device/SavedState.h"
#include "desktop/device/SetupError.h"
#include "support/FileSizeLimit.h"
#include "support/HeedingPermissions.h"
#include "support/TemporaryFolder.h"

using namespace Desktop;
namespace fs = std::filesystem;

TEST(DataFolder, IsPrivateLockedAndKeepsItsOwnDeviceId) {
    const TemporaryFolder home;
    const fs::path root = home.Path() / "share/euchre/";
    std::string id;
    {
        const DataFolder folder(root);
        id = folder.DeviceId();
        // The first folder is still alive here and holds the root, so a second one must throw. The
        // closing brace releases it; without that scope, the reopening further down would throw
        // too.
        EXPECT_THROW(DataFolder{root}, SetupError);
    }
    // The walk starts at the temporary folder, so it also covers "share", a parent that the
    // constructor had to make. Masking out the owner's bits leaves those of the group, the others
    // and the special ones, and none may be set.
    for (const auto& entry : fs::recursive_directory_iterator(home.Path())) {
        EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry;
    }
    EXPECT_EQ(DataFolder(root).DeviceId(), id);
    EXPECT_NE(DataFolder(home.Path() / "other").DeviceId(), id);
}

TEST(DataFolder, NarrowsTheFoldersOfItsOwnThatAnEarlierVersionOpenedAndNothingElse) {
    // This is mode 0755. The folders inside the root must come down to 0700, while the root and
    // the linked folder keep it.
    constexpr fs::perms opened = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec;  // as earlier versions made some
    const TemporaryFolder home;
    const fs::path root = home.Path() / "euchre";
    const fs::path outbox = root / "device/outbox";
    const fs::path outside = home.Path() / "elsewhere";
    fs::create_directories(root / "app/files");
    fs::create_directories(outbox / "ticket-1/attachments");
    fs::create_directory(outside);
    // The loop below opens "elsewhere" as an entry of its own, so narrowing it through this link
    // would show in the last check.
    fs::create_directory_symlink(outside, outbox / "ticket-2");
    for (const auto& entry : fs::recursive_directory_iterator(home.Path())) {
        if (!entry.is_symlink()) fs::permissions(entry, opened);
    }

    const DataFolder folder(root);
    for (const fs::path& own : {root / "app", root / "app/files", root / "device", outbox, outbox / "ticket-1",
                                outbox / "ticket-1/attachments"}) {
        EXPECT_EQ(fs::symlink_status(own).permissions(), fs::perms::owner_all) << own;
    }
    EXPECT_EQ(fs::status(root).permissions(), opened) << "the user may have named it";
    EXPECT_EQ(fs::status(outside).permissions(), opened) << "a link is not followed";
}

TEST(DataFolder, ReadsItsSettingsAndRefusesBrokenOnesWithoutQuotingThem) {
    const TemporaryFolder root;
    const fs::path file = root.Path() / "settings.json";
    // The first text is cut off before its closing brace. The second is valid JSON with a list
    // where text belongs. Both fail after the password has been seen, so either message could have
    // repeated it.
    for (const char* broken : {R"({"mail.password": "hunter2")", R"({"mail.password": ["hunter2"]})"}) {
        WriteFile(file, broken);
        EXPECT_THAT([&] { DataFolder{root.Path()}; },
                    testing::ThrowsMessage<SetupError>(Not(testing::HasSubstr("hunter2"))));
        // The settings are checked before the app's folders are made, so a refusal leaves no "app"
        // folder behind.
        EXPECT_FALSE(fs::exists(root.Path() / "app"));
    }

    WriteFile(file, R"({"mail.password": "hunter2"})");
    const DataFolder folder(root.Path());
    EXPECT_EQ(folder.Text("mail.password"), "hunter2");
    EXPECT_EQ(folder.Text("mail.host"), "");
}

namespace {

struct Choice {
    bool HasConsented = false;

    BOOST_DESCRIBE_CLASS(Choice, (), (HasConsented), (), ())
};

}  // namespace

TEST(DataFolder, WhatTheStandInsKeepForTheAppGoesWithTheAppsData) {
    const TemporaryFolder root;
    const fs::path device = root.Path() / "device";
    // The folder makes the app's id itself, and a new one where it finds none.
    std::vector<fs::path> state;
    for (const std::string_view file : DataFolder::AppStateFiles) {
        if (file != DataFolder::AppIdFile) state.push_back(device / file);
    }
    const auto keepState = [&] {
        for (const fs::path& file : state) WriteFile(file, "{}");
    };
    const auto expectNone = [&](const char* when) {
        for (const fs::path& file : state) EXPECT_FALSE(fs::exists(file)) << file << " " << when;
    };
    std::string deviceId;
    std::string appId;
    {
        const DataFolder folder(root.Path());
        deviceId = folder.DeviceId();
        appId = folder.AppId();
    }
    keepState();
    // This file is written once and not by keepState, so the check at the end shows that it
    // outlasts both Forget and the loss of the app's folder.
    WriteFile(device / "remote-config.json", "{}");
    {
        DataFolder folder(root.Path());
        EXPECT_EQ(folder.AppId(), appId);
        EXPECT_TRUE(fs::exists(device / DataFolder::ConsentFile)) << "while the app's files are there";
        // The record is opened before Forget, so it still lives in memory when its file is
        // removed.
        SavedState<Choice> consent(folder, DataFolder::ConsentFile);
        folder.Forget();  // as the account is deleted
        expectNone("at once");
        // A change after Forget has to take effect in memory without writing the file again. If it
        // did write, the consent of the deleted account would be there at the next launch.
        consent.Change([](Choice& choice) { choice.HasConsented = true; });
        EXPECT_TRUE(consent->HasConsented) << "for the rest of the run";
        expectNone("once a stand-in has changed its record");
    }
    {
        const DataFolder folder(root.Path());
        EXPECT_NE(folder.AppId(), appId);
        appId = folder.AppId();
    }
    keepState();
    // The state files are back but the app's folder is gone. The next construction takes that as
    // the loss of the app's data: it removes the state files and makes a new app id, but leaves
    // the device id alone.
    fs::remove_all(root.Path() / "app");
    {
        const DataFolder folder(root.Path());
        expectNone("once the app's files have gone");
        EXPECT_NE(folder.AppId(), appId);
        EXPECT_EQ(folder.DeviceId(), deviceId);
    }
    EXPECT_TRUE(fs::exists(device / "remote-config.json"));
}

TEST(DataFolder, AFolderInThePlaceOfARecordOfTheAppsIsSetAsideWithTheAppsData) {
    for (const bool isWipe : {false, true}) {
        const TemporaryFolder root;
        const fs::path device = root.Path() / "device";
        fs::create_directories(root.Path() / "app/files");
        for (const std::string_view file : DataFolder::AppStateFiles) {
            // The inner folder keeps this one from being empty, so a plain fs::remove, which would
            // do for a file, fails on it. It also shows later that the contents were moved along.
            if (file != DataFolder::AppIdFile) fs::create_directories(device / file / "inside");
        }
        {
            DataFolder folder(root.Path());
            if (isWipe) {
                EXPECT_TRUE(folder.PromiseWipe());
            } else {
                EXPECT_NO_THROW(folder.Forget());  // as the account is deleted
            }
        }
        // Forget acts at once, but a promised wipe is carried out by the next construction, so
        // that case needs one more opening before the checks.
        if (isWipe) EXPECT_NO_THROW(DataFolder{root.Path()});
        for (const std::string_view file : DataFolder::AppStateFiles) {
            if (file == DataFolder::AppIdFile) continue;
            EXPECT_FALSE(fs::exists(device / file)) << file << isWipe;
            EXPECT_TRUE(fs::is_directory(device / fmt::format("{}.damaged-1/inside", file))) << file << isWipe;
        }
    }
}

TEST(DataFolder, AnIdFileThatHoldsNoIdOfItsFormIsSetAsideAndANewIdMade) {
    // An id file holds 32 lowercase hexadecimal digits and a line break, 33 characters in all. The
    // cases below depart from that: the short one keeps 16 digits, and the doubled one has 66
    // characters. The link leads to a well-formed id and is refused all the same.
    const std::string wellFormed = "0123456789abcdef0123456789abcdef\n";
    const struct {
        const char* what;
        std::string text;
        bool isLink = false;
    } cases[] = {
        {"a link to a file with an id", wellFormed, true},
        {"no hexadecimal id", "not an id of this installation's\n"},
        {"an id cut short", wellFormed.substr(0, 16) + "\n"},
        {"an id in capitals", "0123456789ABCDEF0123456789ABCDEF\n"},
        {"two lines", wellFormed + wellFormed},
        {"nothing", ""},
    };
    for (const auto& c : cases) {
        for (const char* name : {"id", "app-id"}) {
            const TemporaryFolder home;
            const fs::path root = home.Path() / "euchre";
            const fs::path file = root / "device" / name;
            const fs::path outside = home.Path() / "elsewhere";
            fs::create_directories(file.parent_path());
            fs::create_directories(root / "app/files");  // else the app's id goes with the app's data
            WriteFile(outside, c.text);
            if (c.isLink) {
                fs::create_symlink(outside, file);
            } else {
                WriteFile(file, c.text);
            }

            const DataFolder folder(root);
            // Making one side a string_view compares the text; two plain char pointers would be
            // compared by address.
            const std::string& id = name == std::string_view("id") ? folder.DeviceId() : folder.AppId();
            EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}")) << c.what << " in " << name;
            // For the link this matters most, as its target is well formed and the id could have
            // been taken from there.
            EXPECT_NE(id + "\n", c.text) << c.what << " in " << name;
            EXPECT_EQ(ReadFile(file), id + "\n") << c.what << " in " << name;
            const fs::path aside = file.string() + ".damaged-1";
            // The entry itself is renamed, so a link stays a link under the new name. Reading it
            // back therefore has to ask for links to be followed.
            EXPECT_EQ(fs::is_symlink(aside), c.isLink) << c.what << " in " << name;
            EXPECT_EQ(TryReadFile(aside, MaxFileBytes, Links::Follow), c.text) << c.what << " in " << name;
            EXPECT_EQ(ReadFile(outside), c.text) << c.what << " in " << name;
        }
    }
}

TEST(DataFolder, AStandInsRecordReadsAsNewThroughALinkAndItsChangeLeavesWhatTheLinkPointsTo) {
    for (const std::string_view name : {DataFolder::AttributionFile, DataFolder::RemoteConfigCacheFile}) {
        const TemporaryFolder home;
        const fs::path root = home.Path() / "euchre";
        const fs::path outside = home.Path() / "elsewhere.json";
        // The target says true and a new record starts as false, so the value read below tells
        // whether the link was followed.
        WriteFile(outside, R"({"HasConsented": true})");
        fs::create_directories(root / "device");
        fs::create_directories(root / "app/files");  // else the records go with the app's data
        fs::create_symlink(outside, root / "device" / name);

        const DataFolder folder(root);
        SavedState<Choice> state(folder, name);
        EXPECT_FALSE(state->HasConsented) << name;
        // The flag is false already, so the change brings no new value. It still has to leave no
        // link under the record's name, and the target's text as it was.
        state.Change([](Choice& choice) { choice.HasConsented = false; });
        EXPECT_FALSE(fs::is_symlink(root / "device" / name)) << name;
        EXPECT_EQ(ReadFile(outside), R"({"HasConsented": true})") << name;
    }
}

TEST(DataFolder, APromisedWipeIsMadeByTheNextLaunchBeforeAnythingIsRead) {
    const TemporaryFolder root;
    const fs::path device = root.Path() / "device";
    std::string appId;
    {
        DataFolder folder(root.Path());
        appId = folder.AppId();
        WriteFile(folder.Preferences(), "kept");
        WriteFile(folder.AppFiles() / "game", "kept");
        WriteFile(device / DataFolder::ConsentFile, "{}");
    }
    {
        DataFolder folder(root.Path());  // a launch without a promise keeps it all
        EXPECT_EQ(folder.AppId(), appId);
        EXPECT_TRUE(fs::exists(folder.Preferences()) && fs::exists(device / DataFolder::ConsentFile));
        EXPECT_TRUE(folder.PromiseWipe());
    }  // the app ended before its wipe did anything
    {
        const DataFolder folder(root.Path());
        EXPECT_NE(folder.AppId(), appId);
        EXPECT_FALSE(fs::exists(folder.Preferences()));
        // fs::is_empty throws for a path that does not exist, so this also requires the folder to
        // have been made again after the wipe.
        EXPECT_TRUE(fs::is_empty(folder.AppFiles()));
        EXPECT_FALSE(fs::exists(device / DataFolder::ConsentFile));
        EXPECT_FALSE(fs::exists(device / DataFolder::WipeFile));
        // The id made after the wipe is kept for the last check: a wipe made twice would give yet
        // another id.
        appId = folder.AppId();
    }
    const DataFolder folder(root.Path());  // the promise is kept once
    EXPECT_EQ(folder.AppId(), appId);
}

TEST(DataFolder, APromisedRequestIsWipedForByTheNextLaunchUnlessItWasTakenBack) {
    // The words in "then" also steer the test, as two of them are compared below. "ends" matches
    // neither, so the request is merely promised: the next launch wipes and still finds it
    // pending. Promising the wipe as well means that the request has gone, so nothing is pending.
    // Dropping the request cancels both.
    const struct {
        std::string_view then;
        bool isWiped;
        bool isPending;
    } cases[] = {
        {"ends", true, true},  // the request may or may not have gone
        {"has sent it", true, false},
        {"takes it back", false, false},
    };
    for (const auto& [then, isWiped, isPending] : cases) {
        const TemporaryFolder root;
        const fs::path device = root.Path() / "device";
        std::string appId;
        {
            DataFolder folder(root.Path());
            appId = folder.AppId();
            WriteFile(folder.Preferences(), "kept");
            WriteFile(device / DataFolder::ConsentFile, "{}");
            EXPECT_TRUE(folder.PromiseRequest("the request"));
            if (then == "has sent it") EXPECT_TRUE(folder.PromiseWipe());
            if (then == "takes it back") folder.DropRequest();
            EXPECT_FALSE(folder.PendingRequest()) << "only an earlier run's is pending";
        }
        const DataFolder folder(root.Path());
        EXPECT_EQ(folder.AppId() != appId, isWiped) << then;
        EXPECT_EQ(!fs::exists(folder.Preferences()), isWiped) << then;
        EXPECT_EQ(!fs::exists(device / DataFolder::ConsentFile), isWiped) << then;
        EXPECT_FALSE(fs::exists(device / DataFolder::WipeFile)) << then;
        EXPECT_EQ(folder.PendingRequest(), isPending ? std::optional<std::string>("the request") : std::nullopt)
            << then;
    }
}

TEST(DataFolder, APromiseThatCannotBeReadIsWipedForAndStillAsksForTheDeletion) {
    const TemporaryFolder root;
    {
        const DataFolder folder(root.Path());
        WriteFile(folder.Preferences(), "kept");
    }
    // A regular file that the app's own reading refuses, whoever runs the test.
    const fs::path wipe = root.Path() / "device" / DataFolder::WipeFile;
    WriteFile(wipe, "");
    // One byte past the limit makes the reading fail by size. Taking permissions away would not
    // do, since root reads a file regardless of them.
    fs::resize_file(wipe, MaxFileBytes + 1);  // sparse
    ASSERT_FALSE(TryReadFile(wipe));
    const DataFolder folder(root.Path());
    EXPECT_FALSE(fs::exists(folder.Preferences()));
    // symlink_status looks at the entry itself, so even a link that leads nowhere would count as
    // still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(wipe)));
    // An empty text differs from no value: the promise survives as a request to be sent, although
    // its wording could not be read.
    EXPECT_EQ(folder.PendingRequest(), std::optional<std::string>(""));  // to go with the app's own ids
}

TEST(DataFolder, APendingRequestOutlastsItsWipeUntilItIsDroppedAndIsWipedForOnce) {
    const TemporaryFolder root;
    {
        DataFolder folder(root.Path());
        WriteFile(folder.Preferences(), "made before the wipe");
        EXPECT_TRUE(folder.PromiseRequest("the request"));
    }
    std::string appId;
    // Launch 0 wipes the old preferences, notes the new app id and writes fresh preferences.
    // Launch 1 finds the request still pending but must not wipe again, so both the id and the
    // fresh file have to be unchanged.
    for (int launch = 0; launch < 2; ++launch) {
        const DataFolder folder(root.Path());
        EXPECT_EQ(folder.PendingRequest(), "the request") << "until the app has sent it";
        if (launch == 0) {
            appId = folder.AppId();
            EXPECT_FALSE(fs::exists(folder.Preferences()));
            WriteFile(folder.Preferences(), "made after the wipe");
        }
        EXPECT_EQ(folder.AppId(), appId);
        EXPECT_EQ(ReadFile(folder.Preferences()), "made after the wipe");
    }
    {
        DataFolder folder(root.Path());
        // This drops the request left by an earlier run, whereas DropRequest, used above, takes
        // back one promised in the same run. The file has to go too, or the next launch would find
        // the request again.
        folder.DropPendingRequest();  // it has gone
        EXPECT_FALSE(folder.PendingRequest());
    }
    const DataFolder folder(root.Path());
    EXPECT_FALSE(folder.PendingRequest());
    EXPECT_FALSE(fs::exists(root.Path() / "device" / DataFolder::RequestFile));
    EXPECT_EQ(folder.AppId(), appId);
}

namespace {

std::vector<fs::path> Contents(const fs::path& folder) {
    // Directory iteration has no fixed order, so the paths are sorted before two listings are
    // compared. The walk does not enter linked folders, and the result holds paths, not the
    // contents of the files.
    std::vector<fs::path> paths(fs::recursive_directory_iterator(folder), {});
    std::ranges::sort(paths);
    return paths;
}

/// Why the folder refuses to start, less the name of its settings file: a random folder name may hold any value.
std::optional<std::string> RefusalOf(const fs::path& root) {
    // The result is empty if the folder starts. The folder is closed again on return, so the same
    // root can be opened for the next case. Exceptions other than SetupError pass through.
    try {
        const DataFolder folder(root);
        return std::nullopt;
    } catch (const SetupError& error) {
        std::string message = error.what();
        const std::string settings = (root / "settings.json").string();
        if (const auto at = message.find(settings); at != std::string::npos) message.erase(at, settings.size());
        return message;
    }
}

}  // namespace

TEST(DataFolder, ADiskWithNoRoomForItsFilesStillLetsTheAppStart) {
    const TemporaryFolder home;
    const fs::path root = home.Path() / "euchre";
    std::string id;
    {
        // The limit lasts until the end of this block. Folders can still be made under it, but no
        // file can take any bytes, so the id exists in memory alone.
        const FileSizeLimit full(0);
        const DataFolder folder(root);
        id = folder.DeviceId();
        EXPECT_FALSE(fs::exists(root / "settings.json"));
    }
    EXPECT_FALSE(id.empty());
    EXPECT_NE(DataFolder(root).DeviceId(), id) << "the id of a launch that could keep nothing";
    EXPECT_TRUE(fs::exists(root / "settings.json"));
}

/// A disk on which no folder can be made, or only the data folder itself: a file size limit never stops a folder.
template <int Error, bool RootFits = false>
std::vector<fs::path> MakeFoldersOnAFullDisk(const fs::path& folder) {
    // The root is recognised by its last name, so a test that uses RootFits has to call its root
    // "euchre". That one folder is really made; the others fail with the given error.
    if (RootFits && folder.filename() == "euchre") return CreatePrivateFolders(folder);
    throw fs::filesystem_error("Cannot make the folder", folder, std::error_code(Error, std::generic_category()));
}

TEST(DataFolder, ADiskWithNoRoomForItsFoldersStillLetsTheAppStartAndOtherFaultsStopIt) {
    const struct {
        const char* what;
        DataFolder::MakeFolders makeFolders;
        bool starts;
        bool isRootMade;
    } cases[] = {
        {"no room at all", MakeFoldersOnAFullDisk<ENOSPC>, true, false},
        {"room for the data folder alone", MakeFoldersOnAFullDisk<ENOSPC, true>, true, true},
        {"beyond the user's quota", MakeFoldersOnAFullDisk<EDQUOT, true>, true, true},
        {"no permission", MakeFoldersOnAFullDisk<EACCES, true>, false, false},
    };
    for (const auto& c : cases) {
        const TemporaryFolder home;
        const fs::path root = home.Path() / "euchre";
        // The quota and permission cases differ in nothing but the error number, so the number
        // alone decides whether the app starts.
        if (!c.starts) {
            EXPECT_THROW(DataFolder(root, c.makeFolders), SetupError) << c.what;
            // RootFits lets the root be made before the next folder fails, so the constructor has
            // to remove it again before it throws.
            EXPECT_FALSE(fs::exists(root)) << c.what;
            continue;
        }
        std::string id;
        {
            const FileSizeLimit full(0);  // and no room for a file either
            const DataFolder folder(root, c.makeFolders);
            id = folder.DeviceId();
            EXPECT_EQ(id.size(), 32) << c.what;
            EXPECT_EQ(folder.AppId().size(), 32) << c.what;
            EXPECT_EQ(fs::exists(root), c.isRootMade) << c.what;
            // Even where the root could be made, the folders below it could not, and the ids are
            // still handed out at their full length.
            EXPECT_FALSE(fs::exists(folder.DeviceFiles()) || fs::exists(root / "app")) << c.what;
        }
        const DataFolder folder(root);  // once there is room again
        EXPECT_NE(folder.DeviceId(), id) << c.what;
        for (const fs::path& made : {folder.AppFiles(), folder.AppCache(), folder.Outbox()})
            EXPECT_TRUE(fs::is_directory(made)) << c.what << made;
    }
}

TEST(DataFolder, RefusesAPipeOrADeviceInPlaceOfItsSettings) {
    for (const char* file : {"settings.json"}) {
        // Neither can be read like a file: opening a pipe for reading waits for a writer, and
        // /dev/zero has no end. The refusal has to come from the kind of file, or the test would
        // hang.
        for (const bool isPipe : {true, false}) {
            const TemporaryFolder home;
            const fs::path root = home.Path() / "euchre";
            fs::create_directories((root / file).parent_path());
            if (isPipe) {
                ASSERT_EQ(mkfifo((root / file).c_str(), 0600), 0);
            } else {
                fs::create_symlink("/dev/zero", root / file);
            }
            EXPECT_THAT([&] { DataFolder{root}; }, testing::ThrowsMessage<SetupError>(testing::HasSubstr(file)))
                << file;
        }
    }
}

TEST(DataFolder, RefusesACertificateFileThatIsNoRegularFile) {
    const TemporaryFolder root;
    // An empty file is accepted further down, so the constructor checks what kind of file this is
    // and not that it holds a certificate.
    WriteFile(root.Path() / "ca.pem", "");
    ASSERT_EQ(mkfifo((root.Path() / "pipe").c_str(), 0600), 0);
    for (const char* name : {"https.ca_file", "mail.ca_file"}) {
        for (const fs::path& file : {root.Path() / "pipe", fs::path("/dev/zero"), root.Path() / "missing.pem"}) {
            WriteFile(root.Path() / "settings.json", Json{{name, file.string()}}.dump());
            EXPECT_THAT([&] { DataFolder{root.Path()}; }, testing::ThrowsMessage<SetupError>(testing::HasSubstr(name)))
                << file;
        }
        WriteFile(root.Path() / "settings.json", Json{{name, (root.Path() / "ca.pem").string()}}.dump());
        EXPECT_NO_THROW(DataFolder{root.Path()});
    }
}

TEST(DataFolder, RemovesTheDraftsOfInterruptedWritesWhereItWritesThem) {
    const TemporaryFolder root;
    // A draft has the name of its file, then ".draft-" and six letters or digits. These lie in the
    // places that are searched: the root, app/files, the outbox and the attachments of a ticket.
    const fs::path drafts[] = {"settings.json.draft-a1B2c3", "app/files/Wendrix.data.draft-XyZ123",
                               "device/outbox/ticket.json.draft-000000",
                               "device/outbox/ticket-2/attachments/log.txt.draft-abcdef"};
    // Several of these are near misses. "draft-1" has one character after the dash and "a1B2c3d"
    // has seven; "draft-abcdef" has no file name before it; in the root, a draft of settings.jsonx
    // is not one of settings.json. The folders "downloads" and "saved" are not searched. "better"
    // does have six letters, but ticket-3 has its ticket.json, which marks its attachments as
    // whole, while ticket-2 has none and loses its draft.
    const fs::path kept[] = {
        "device/remote-config.json.before",  // of the earlier form of a draft, as the user's may be
        "device/notes.abcdef",
        "device/journal.jsonl.old123",
        "device/consent.json.Qw3rT9",
        "app/files/Wendrix.data.Ab12Cd",
        "app/files/notes.draft-1",
        "app/files/draft-abcdef",
        "device/consent.json",
        "device/downloads/photo.png.draft-abc123",
        "app/files/saved/game.json.draft-abc123",
        "app/files/photo.png",
        "app/files/.abcdef",
        "device/outbox/ticket-2/attachments/report.backup",
        "device/outbox/ticket-3/ticket.json",                     // written once its attachments are whole
        "device/outbox/ticket-3/attachments/notes.draft-better",  // named by the player
        "device/outbox/shared.photos",
        "notes.backup",  // the folder may be one of the user's, named with --data-dir
        "photos.sqlite",
        "settings.json.before",  // as a draft of the earlier form was named
        "settings.json.Zx81Ab",
        "settings.json.draft-a1B2c3d",
        "settings.jsonx.draft-a1B2c3"};
    const auto place = [&](const fs::path& file) {
        fs::create_directories((root.Path() / file).parent_path());
        WriteFile(root.Path() / file, "{}");
    };
    std::ranges::for_each(drafts, place);
    std::ranges::for_each(kept, place);

    const DataFolder folder(root.Path());
    for (const fs::path& file : drafts) EXPECT_FALSE(fs::exists(root.Path() / file)) << file;
    for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(root.Path() / file)) << file;
}

TEST(DataFolder, StartsWithoutAFolderOfItsOwnInWhosePlaceSomethingElseStandsAndLeavesIt) {
    const struct {
        const char* own;
        const char* target;  ///< In the other folder; none for a file.
    } cases[] = {{"app", ""},
                 {"app/files", ""},
                 {"app/cache", ""},
                 {"device", ""},
                 {"device/outbox", ""},
                 {"app", nullptr},
                 {"device", nullptr},
                 {"app/preferences.db", "a.json.draft-abc123"},
                 {"app/preferences.db-journal", "missing"}};
    for (const auto& [own, target] : cases) {
        const TemporaryFolder home;
        const fs::path outside = home.Path() / "elsewhere";
        fs::create_directories(outside / "deeper");
        // Two of these names are those of drafts, one of them a level deeper, so a search that
        // went through the link would delete them and change the listing.
        for (const std::string_view file : {"a.json.draft-abc123", "deeper/b.json.draft-abc123", "c.json.Ab12Cd"}) {
            WriteFile(outside / file, "{}");
        }
        for (const std::string_view file : DataFolder::AppStateFiles) WriteFile(outside / file, "{}");  // as a device
        const fs::path root = home.Path() / "euchre";
        fs::create_directories((root / own).parent_path());
        if (target) {
            fs::create_symlink(outside / target, root / own);
        } else {
            WriteFile(root / own, "the user's");
        }
        // Taken before the folder starts, so a file added or removed through the link shows as a
        // difference.
        const auto before = Contents(outside);

        EXPECT_NO_THROW(DataFolder{root}) << own;
        EXPECT_EQ(Contents(outside), before) << own;
        // What stood in the place must still stand there: a link as a link, a file with its text.
        // is_symlink looks at the entry itself, so it also finds the link whose target does not
        // exist.
        EXPECT_EQ(target ? fs::is_symlink(root / own) : ReadFile(root / own) == "the user's", true) << own;
    }

    // The folder itself may be a link that the user made.
    const TemporaryFolder home;
    fs::create_directory(home.Path() / "real");
    fs::create_directory_symlink(home.Path() / "real", home.Path() / "euchre");
    EXPECT_NO_THROW(DataFolder{home.Path() / "euchre"});
    // A link at the root is followed, unlike those inside it, so the folders appear in its target.
    EXPECT_TRUE(fs::is_directory(home.Path() / "real/app/files"));
}

TEST(DataFolder, RefusesAFolderOfItsOwnThatItCannotSearchForDraftsAndNamesIt) {
    const TemporaryFolder root;
    const fs::path locked = root.Path() / "device/outbox/ticket-1";
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms::none);
    const HeedingPermissions heeding;
    std::error_code isUnreadable;
    // With an error code the iterator reports the failure instead of throwing. No error means that
    // permissions do not stop this user, and the refusal below could not happen.
    const fs::directory_iterator probe(locked, isUnreadable);
    if (!isUnreadable) {
        fs::permissions(locked, fs::perms::owner_all);
        GTEST_SKIP() << "this user reads a folder whatever its permissions";
    }
    // The "?" format quotes and escapes the path, so the message has to show it in that same form.
    EXPECT_THAT([&] { DataFolder{root.Path()}; },
                testing::ThrowsMessage<SetupError>(testing::HasSubstr(fmt::format("{:?}", locked.string()))));
    // Access is given back here and before the skip, so that the folder can be read when the
    // temporary one is cleared.
    fs::permissions(locked, fs::perms::owner_all);
}

TEST(DataFolder, RefusesASettingOfAnAddressThatIsNotOfItsForm) {
    const TemporaryFolder root;
    using Names = std::vector<std::string_view>;
    const Names anyHost = {"group_events.host_suffix", "group_events.metrics_host", "mail.host"};
    // These two may carry a port. The mail host may not, because mail.port holds it.
    const Names hostAndPort = {"group_events.host_suffix", "group_events.metrics_host"};
    // A key is a single label: hyphens may stand inside it but not in front, and dots, "@", "/"
    // and line breaks are refused.
    const Names keys = {"group_events.production.api_key", "group_events.staging.api_key"};
    // Ports run from 1 to 65535, so 0, 65536 and 99999 fail, and a sign or a space before the
    // digits fails too. A leading dot suits the host suffix and nothing else here. Where a
    // bracketed address is taken, it has to be a well-formed IPv6 one.
    const struct {
        Names names;
        const char* value;
        bool isTaken;
    } cases[] = {
        {anyHost, "events.example.com", true},
        {anyHost, "127.0.0.1", true},
        {anyHost, "@127.0.0.1", false},
        {anyHost, "evil.com/x?", false},
        {anyHost, "a..b", false},
        {anyHost, "-bad.example.com", false},
        {anyHost, "key@host", false},
        {anyHost, "sp ace.com", false},
        {anyHost, "host:0", false},
        {anyHost, "host:99999", false},
        {{"group_events.metrics_host"}, "[::1]:587", true},
        {{"group_events.host_suffix"}, "[::1]:1", false},  // it follows a key, and no address follows one
        {{"group_events.host_suffix"}, ".[::1]", false},
        {hostAndPort, "[:::]:587", false},
        {hostAndPort, "[1.2.3.4]:587", false},
        {anyHost, "[abc]", false},
        {anyHost, "[]", false},
        {hostAndPort, "events.localhost:8443", true},
        {{"group_events.host_suffix"}, ".events.localhost:8443", true},
        {{"group_events.metrics_host"}, ".metrics.example.com", false},
        {{"mail.host"}, ".smtp.example.com", false},
        {{"mail.host"}, "smtp.example.com:465", false},  // the port is a setting of its own
        {{"mail.host"}, "[::1]:587", false},
        {{"mail.host"}, "[::1]", true},
        {{"mail.port"}, "465", true},
        {{"mail.port"}, "65535", true},
        {{"mail.port"}, "1@127.0.0.1:25", false},
        {{"mail.port"}, "0", false},
        {{"mail.port"}, "65536", false},
        {{"mail.port"}, "+25", false},
        {{"mail.port"}, " 25", false},
        {keys, "my-key", true},
        {keys, "k@127.0.0.1:18443/?", false},
        {keys, "key.evil.com", false},
        {keys, "-key", false},
        {keys, "key\nline", false},
    };
    for (const auto& c : cases) {
        for (const std::string_view name : c.names) {
            WriteFile(root.Path() / "settings.json", Json{{name, c.value}}.dump());
            if (c.isTaken) {
                // The temporary folder object ends with this statement and releases the root for
                // the next round.
                EXPECT_EQ(DataFolder(root.Path()).Text(name), c.value) << name;
            } else {
                // The message has to name the setting without repeating its value. For a value
                // such as "0", a digit in the path would be enough to fail this, which is why
                // RefusalOf cuts the path out.
                EXPECT_THAT(RefusalOf(root.Path()), testing::Optional(testing::AllOf(testing::HasSubstr(name),
                                                                                     Not(testing::HasSubstr(c.value)))))
                    << name << " " << c.value;
            }
        }
    }
}

TEST(DataFolder, TakesOnlyAnAbsoluteDataHome) {
    const char* oldDataHome = std::getenv("XDG_DATA_HOME");
    // The value is copied because setenv may overwrite or free what getenv points to. The optional
    // keeps a variable that was not set apart from one set to nothing, so that it can be unset
    // again at the end.
    const std::optional<std::string> saved = oldDataHome ? std::optional<std::string>(oldDataHome) : std::nullopt;
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", "/home/player", 1);
    // A relative data home is passed over just like an empty one, and the folder under HOME is
    // used. HOME is fixed first so that this result is known.
    for (const auto& [dataHome, root] :
         {std::pair("/data", "/data/euchre"), std::pair("relative/data", "/home/player/.local/share/euchre"),
          std::pair("", "/home/player/.local/share/euchre")}) {
        setenv("XDG_DATA_HOME", dataHome, 1);
        // A failed EXPECT goes on, so the variables are still restored below; an ASSERT would
        // return first and leave them changed for later tests in this process.
        EXPECT_EQ(DataFolder::DefaultRoot(), root) << dataHome;
    }
    setenv("HOME", savedHome.c_str(), 1);
    if (saved) {
        setenv("XDG_DATA_HOME", saved->c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
}
