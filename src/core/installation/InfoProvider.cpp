/*
 * Compares the stored installed version with the running one to decide the launch type, and keeps
 * a list of versions beside a list of their first runs. The constructor works in a fixed order:
 * find the installed version, adopt an older installation if there is none, rewrite damaged lists,
 * then decide. A changed version is appended to both lists, which are saved and read back as a
 * check. The lists load on first use, both together, since entries belong to each other by
 * position alone.
 */
#include "core/installation/InfoProvider.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "base/Log.h"
#include "base/json/Serialization.h"
#include "base/text/Format.h"
#include "core/installation/FirstInstallationTimeMigrator.h"
#include "core/storage/DataCache.h"
#include "engine/app/Application.h"
#include "engine/time/Clock.h"
#include "framework/bus/MediatorExtensions.h"

namespace TessoraCore::InstallationInfo {
namespace {

using Mediator::IMediator;
using Mediator::MediatorExtensions;

/// A first run is stored as whole seconds since 1970, and none came before.
struct FirstRun {
    // A time before 1970 is stored as 0, because FromStored refuses negative seconds.
    std::int64_t ToStored() const { return std::max<std::int64_t>(0, Time.ToUnixSeconds()); }
    static FirstRun FromStored(std::int64_t seconds) {
        if (seconds < 0) throw std::out_of_range("A first run before 1970");
        return {DateTime::FromUnixSeconds(seconds)};
    }
    // Lets Load put a decoded FirstRun straight into a list of DateTime entries.
    operator DateTime() const { return Time; }

    // Save makes a FirstRun from a DateTime by filling this member, so it has to stay the first.
    DateTime Time;
};

/// One stored list, whose entries are written as `Stored`.
template <class Entry, class Stored>
struct History {
    /// Each entry, or none where it cannot be read. A list that cannot be read at all is set aside, and gives none.
    /// Says in `isDamaged` whether anything was lost.
    std::optional<std::vector<std::optional<Entry>>> Load(IMediator& mediator, bool& isDamaged) const {
        std::string text;
        try {
            text = DataCache::LoadString(Key).value_or("");
        } catch (const FormatError&) {
            // reported below, where the list is set aside
        }
        // Logged before the entries are decoded, so that the raw text is on record even if
        // decoding fails.
        MediatorExtensions::LogCrashlytics(
            mediator, Format("Loaded {0}: `{1}` | hasKey: {2}", Name, text, DataCache::HasData(Key)));
        std::vector<Json> stored;
        try {
            // When nothing is loaded the list stays empty, and this does not count as damage.
            stored = DataCache::LoadData(Key, stored).value_or(stored);
        } catch (const FormatError& error) {
            Log::Error("The stored {} is unreadable and counts as empty: {}", Name, error.what());
            isDamaged = true;
            return std::nullopt;
        }
        std::vector<std::optional<Entry>> entries;
        for (const Json& item : stored) {
            try {
                entries.emplace_back(FromJson<Stored>(item));
            } catch (const FormatError& error) {
                Log::Warning("An entry of the stored {} is unreadable and goes, with its partner: {}", Name,
                             error.what());
                // The empty place keeps later entries at their index: if the second of three is
                // unreadable, the third still stands at 2, opposite its partner.
                entries.emplace_back();
                isDamaged = true;
            }
        }
        return entries;
    }

    // Writes the whole list over the stored one, each entry converted to its stored form first.
    void Save(IMediator& mediator, const std::vector<Entry>& entries) const {
        const std::string text = DataCache::Serialize(std::vector<Stored>(entries.begin(), entries.end()));
        DataCache::SaveString(Key, text);
        MediatorExtensions::LogCrashlytics(mediator,
                                           Format("Serialized {0} `{1}`, count of {2}", Name, text, entries.size()));
    }

    std::string_view Name;
    std::string_view Key;
};

// Closes the gaps, so positions no longer match the other list. Good for counts and reports, not
// for pairing. A list that could not be read gives an empty one.
template <class Entry>
std::vector<Entry> Readable(const std::optional<std::vector<std::optional<Entry>>>& entries) {
    std::vector<Entry> readable;
    for (const auto& entry : entries.value_or(std::vector<std::optional<Entry>>())) {
        if (entry) readable.push_back(*entry);
    }
    return readable;
}

// The name shows up in logs, the key in storage. With a changed key, the list an installation
// already has would no longer be found.
constexpr History<Version, Version> StoredVersions{"VersionHistory", InfoProvider::VersionHistoryKey};
constexpr History<DateTime, FirstRun> StoredFirstRuns{"FirstRunHistory", InfoProvider::FirstRunHistoryKey};

void SaveInstalledVersion(Version version) {
    DataCache::SaveString(InfoProvider::InstalledVersionKey, version.ToString());
}

}  // namespace

InfoProvider::InfoProvider(Version emulatedFirstVersion, IMediator& mediator,
                           const CustomEventsLib::ICustomEventLib& cel)
    : _mediator(mediator), _currentVersion(Version::Parse(Application::Facts().Version)) {
    std::optional<Version> installed = LoadInstalledVersion();
    // The emulated version stands in for the one that was never recorded. If it is lower than the
    // running version, an older installation counts as Updated and not as FirstLaunch.
    if (!installed && CheckForExistingInstallation(emulatedFirstVersion, cel)) installed = emulatedFirstVersion;
    // Needed even if the version is unchanged: DecideLaunchType then saves nothing, and the same
    // damage would be met again at the next launch.
    BringHistoriesInStep();
    _launchType = DecideLaunchType(installed);
    MediatorExtensions::LogCrashlytics(_mediator, "InstallationInfo Provider initialized.");
}

std::optional<Version> InfoProvider::LoadInstalledVersion() const {
    if (DataCache::HasData(InstalledVersionKey)) {
        try {
            return Version::Parse(DataCache::LoadString(InstalledVersionKey).value_or(""));
        } catch (const FormatError& error) {
            Log::Error("The installed version is unreadable: {}", error.what());
        }
    } else if (!Versions().empty()) {
        // Not an installation from before the history, which would have none.
        Log::Error("The installed version is missing, though its history is kept.");
    }
    // The newest version in the history replaces a missing or unreadable one, and is stored so
    // that the next launch reads it directly. With no history either, the constructor goes on to
    // look for an older installation.
    if (Versions().empty()) return std::nullopt;
    SaveInstalledVersion(Versions().back());
    return Versions().back();
}

bool InfoProvider::CheckForExistingInstallation(Version emulatedFirstVersion,
                                                const CustomEventsLib::ICustomEventLib& cel) {
    const auto installedAt = FirstInstallationTimeMigrator::MigrateInstallationTime(cel);
    if (!installedAt) return false;
    // Both lists are replaced together, with one entry each, to keep them paired.
    _versionHistory = std::vector{emulatedFirstVersion};
    // An earlier date is raised to the epoch, the earliest that FirstRun can store.
    _firstRunHistory = std::vector{std::max(*installedAt, DateTime::UnixEpoch())};
    SaveInstalledVersion(emulatedFirstVersion);
    MediatorExtensions::LogCrashlytics(_mediator, Format("Serialized VersionHistory count of {0}", Versions().size()));
    return true;
}

void InfoProvider::BringHistoriesInStep() {
    Versions();  // loaded, with what was lost noted
    if (!_isVersionHistoryDamaged && !_isFirstRunHistoryDamaged) return;
    // What is left goes in pairs, and is written anew, so that the damage is met only once. Nothing is made up for
    // what was lost: the history grows again with the next version that runs.
    StoredVersions.Save(_mediator, Versions());
    // Both lists are written even if only one was damaged, since the other gave up the partners of
    // the lost entries.
    StoredFirstRuns.Save(_mediator, FirstRuns());
}

void InfoProvider::ReportHistoriesOutOfStep(std::size_t versionCount, std::size_t firstRunCount,
                                            const std::vector<Version>& versions,
                                            const std::vector<DateTime>& firstRuns) const {
    const std::string lengths =
        Format("VersionHistory({0}) and FirstRunHistory({1}) lengths do not match.\n", versionCount, firstRunCount);
    MediatorExtensions::LogCrashlytics(
        _mediator, lengths + Format("History: {0}\nFirstRun: {1}\n", Join("|", versions), Join("|", firstRuns)));
    // The exception is only made to be reported; it is not thrown, and the launch goes on.
    MediatorExtensions::LogException(_mediator,
                                     std::runtime_error("Version and FirstRun history lengths do not match"));
}

LaunchTypes InfoProvider::DecideLaunchType(std::optional<Version> installed) {
    // An empty optional equals no version, so a first launch passes on to the update as well.
    if (installed == _currentVersion) return LaunchTypes::Normal;
    UpdateVersionInfo();
    if (!installed) return LaunchTypes::FirstLaunch;
    // A downgrade has been recorded too by now. Going from one version to a newer one and back
    // leaves the first in the history twice, so the list is ordered by time and not by version.
    return _currentVersion > *installed ? LaunchTypes::Updated : LaunchTypes::Downgraded;
}

// The version and its first run have to be added in the same call: lists whose lengths differ at
// the next load are both set aside.
void InfoProvider::UpdateVersionInfo() {
    SaveInstalledVersion(_currentVersion);
    Versions().push_back(_currentVersion);
    StoredVersions.Save(_mediator, Versions());
    FirstRuns().push_back(Clock::LocalNow());
    StoredFirstRuns.Save(_mediator, FirstRuns());
    CheckSavedData();
}

void InfoProvider::CheckSavedData() const {
    // A local flag, so that what the check finds does not mark the lists in memory as damaged.
    bool isDamaged = false;
    const auto versions = Readable(StoredVersions.Load(_mediator, isDamaged));
    const auto firstRuns = Readable(StoredFirstRuns.Load(_mediator, isDamaged));
    // Only the numbers of readable entries are compared, not their values.
    if (versions.size() == Versions().size() && firstRuns.size() == FirstRuns().size()) return;

    MediatorExtensions::LogCrashlytics(
        _mediator,
        Format("VersionHistory({0}) and SavedVersionHistory({1})\n", Versions().size(), versions.size()) +
            Format("FirstRunHistory({0}) and SavedFirstRunHistory({1})\n", FirstRuns().size(), firstRuns.size()) +
            Format("VersionHistory: {0} | SavedVersionHistory: {1}\n", Join("|", Versions()), Join("|", versions)) +
            Format("FirstRunHistory: {0} | SavedFirstRunHistory: {1}\n", Join("|", FirstRuns()), Join("|", firstRuns)));
    MediatorExtensions::LogException(
        _mediator, std::runtime_error(
                       "Version and FirstRun history have discrepancies between their list data and the saved data"));
}

// Const, yet the list can be changed through it, as UpdateVersionInfo does; the members are
// mutable for the sake of late loading. An empty list still counts as loaded, so storage is not
// read again for it.
std::vector<Version>& InfoProvider::Versions() const {
    if (!_versionHistory) LoadHistories();
    return *_versionHistory;
}

std::vector<DateTime>& InfoProvider::FirstRuns() const {
    if (!_firstRunHistory) LoadHistories();
    return *_firstRunHistory;
}

void InfoProvider::LoadHistories() const {
    const auto versions = StoredVersions.Load(_mediator, _isVersionHistoryDamaged);
    const auto firstRuns = StoredFirstRuns.Load(_mediator, _isFirstRunHistoryDamaged);
    // Filled before the checks below, so that the early return leaves empty lists and not unset
    // ones, which the accessors would go on to dereference.
    _versionHistory.emplace();
    _firstRunHistory.emplace();
    const std::size_t versionCount = versions ? versions->size() : 0, firstRunCount = firstRuns ? firstRuns->size() : 0;
    // Entries pair up by their places. Those are lost with a list that cannot be read at all, and with lists whose
    // lengths differ, which pair no entry for certain: both are then set aside, and the history starts again.
    if (!versions || !firstRuns || versionCount != firstRunCount) {
        for (const auto& [name, key] : {std::pair(StoredVersions.Name, StoredVersions.Key),
                                        std::pair(StoredFirstRuns.Name, StoredFirstRuns.Key)}) {
            // A list that was never stored has nothing to set aside. With three versions and no
            // first runs at all, the counts are 3 and 0, and only the version list is moved away.
            if (!DataCache::HasData(key)) continue;
            DataCache::SetAside(key, std::runtime_error(Format("{0} has {1} entries and {2} {3}.", StoredVersions.Name,
                                                               versionCount, StoredFirstRuns.Name, firstRunCount)));
        }
        ReportHistoriesOutOfStep(versionCount, firstRunCount, Readable(versions), Readable(firstRuns));
        // Makes BringHistoriesInStep store the empty lists, so that the next launch starts from a
        // matching pair.
        _isVersionHistoryDamaged = _isFirstRunHistoryDamaged = true;
        return;
    }
    // An entry that cannot be read takes the one at its place in the other list with it, which no longer belongs to
    // anything; both lists are then written anew.
    bool isPairLost = false;
    // If the versions are A, unreadable, C and the first runs 1, 2, 3, what remains is A, C and 1,
    // 3: the 2 goes although it could be read.
    for (std::size_t i = 0; i < versionCount; ++i) {
        if (!(*versions)[i] || !(*firstRuns)[i]) {
            isPairLost = true;
            continue;
        }
        _versionHistory->push_back(*(*versions)[i]);
        _firstRunHistory->push_back(*(*firstRuns)[i]);
    }
    // Reported after the loop, so several lost pairs make one report, with the counts from before
    // the loss.
    if (isPairLost) ReportHistoriesOutOfStep(versionCount, firstRunCount, Readable(versions), Readable(firstRuns));
    _isVersionHistoryDamaged = _isVersionHistoryDamaged || isPairLost;
    _isFirstRunHistoryDamaged = _isFirstRunHistoryDamaged || isPairLost;
}

}  // namespace TessoraCore::InstallationInfo
