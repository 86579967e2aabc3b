#include "base/Files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <optional>
#include <ranges>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/DamagedName.h"
#include "base/Log.h"
#include "base/ScopeExit.h"

namespace {

/// Comes between the name of the file that a draft will replace and six random letters.
constexpr std::string_view DraftMark = ".draft-";
constexpr std::size_t DraftRandomSize = 6;

[[noreturn]] void Refuse(const std::filesystem::path& path, std::string_view reason, std::errc code) {
    Log::Warning("Refusing the file {}: {}", Log::Quote(path.string()), reason);
    throw std::filesystem::filesystem_error("Refused", path, std::make_error_code(code));
}

/// An open file whose every failure throws.
class File {
public:
    File(int descriptor, const std::filesystem::path& path) : _descriptor(descriptor), _path(path) {
        Check(descriptor, "Cannot open");
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(_descriptor); }

    /// Gives the file's size. Opened without blocking, a pipe that nobody writes is refused here rather than waited on.
    std::size_t CheckRegular(std::size_t maxBytes) const {
        struct stat facts{};
        Check(fstat(_descriptor, &facts), "Cannot read");
        if (!S_ISREG(facts.st_mode)) Refuse(_path, "not a regular file", std::errc::invalid_argument);
        const auto size = static_cast<std::size_t>(facts.st_size);
        if (size > maxBytes) Refuse(_path, "too large", std::errc::file_too_large);
        return size;
    }

    /// A file that grows while it is read is cut off at the cap too.
    std::string ReadAll(std::size_t maxBytes) const {
        std::string bytes;
        char buffer[16384];
        while (const auto count = Check(TEMP_FAILURE_RETRY(read(_descriptor, buffer, sizeof buffer)), "Cannot read")) {
            if (bytes.size() + count > maxBytes) Refuse(_path, "too large", std::errc::file_too_large);
            bytes.append(buffer, count);
        }
        return bytes;
    }

    /// Up to `count` bytes from `offset` on: fewer once the file ends there.
    std::string ReadAt(std::size_t offset, std::size_t count) const {
        std::string bytes(count, '\0');
        std::size_t done = 0;
        while (done < count) {
            const auto got = TEMP_FAILURE_RETRY(
                pread(_descriptor, bytes.data() + done, count - done, static_cast<off_t>(offset + done)));
            if (Check(got, "Cannot read") == 0) break;
            done += static_cast<std::size_t>(got);
        }
        bytes.resize(done);
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const auto count = TEMP_FAILURE_RETRY(write(_descriptor, bytes.data(), bytes.size()));
            bytes.remove_prefix(Check(count, "Cannot write"));
        }
    }

    void CutBack(std::size_t size) const { Check(ftruncate(_descriptor, static_cast<off_t>(size)), "Cannot write"); }

    void Flush() const { Check(fsync(_descriptor), "Cannot write"); }

private:
    std::size_t Check(ssize_t result, const char* failure) const {
        if (result >= 0) return result;
        const std::error_code error(errno, std::generic_category());
        throw std::filesystem::filesystem_error(failure, _path, error);
    }

    int _descriptor;
    const std::filesystem::path& _path;
};

struct HeldFolder {
    std::filesystem::path Path;
    int Descriptor;
};

struct HeldRegistry {
    std::mutex Mutex;
    std::vector<HeldFolder> Folders;
};

/// Not a `Global`: the folders are held by the data folder's owner, which outlives the engine and its slots.
HeldRegistry& Held() {
    static HeldRegistry registry;
    return registry;
}

std::filesystem::path Normal(const std::filesystem::path& path) {
    std::filesystem::path normal = std::filesystem::absolute(path).lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

bool IsWithin(const std::filesystem::path& folder, const std::filesystem::path& path) {
    const auto [end, unused] = std::ranges::mismatch(folder, path);
    return end == folder.end();
}

[[noreturn]] void ThrowErrno(const char* failure, const std::filesystem::path& path, int error = errno) {
    throw std::filesystem::filesystem_error(failure, path, std::error_code(error, std::generic_category()));
}

/// Opens the next folder down, never through a link.
int OpenSubfolder(int folder, const std::filesystem::path& name, const std::filesystem::path& whole) {
    const int descriptor = openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor >= 0) return descriptor;
    const int error = errno;
    struct stat facts{};
    if (error == ELOOP || (fstatat(folder, name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(facts.st_mode))) {
        Refuse(whole, "a link in its folders", std::errc::too_many_symbolic_link_levels);
    }
    ThrowErrno("Cannot open the folder", whole, error);
}

/// A descriptor of the folder reached from the innermost held folder that holds it, or of that held folder itself:
/// nothing when no held folder holds it.
std::optional<int> OpenThroughHeld(const std::filesystem::path& folder, const std::filesystem::path& whole) {
    int descriptor = -1;
    std::filesystem::path rest;
    {
        const std::scoped_lock lock(Held().Mutex);
        std::size_t longest = 0;
        for (const HeldFolder& held : Held().Folders) {
            struct stat facts{};
            const std::size_t length = std::ranges::distance(held.Path);
            if (length < longest || !IsWithin(held.Path, folder)) continue;
            if (fstat(held.Descriptor, &facts) != 0 || facts.st_nlink == 0) continue;  // deleted since
            if (descriptor >= 0) close(descriptor);
            descriptor = fcntl(held.Descriptor, F_DUPFD_CLOEXEC, 0);
            if (descriptor < 0) ThrowErrno("Cannot open the folder", whole);
            longest = length;
            rest = folder.lexically_relative(held.Path);
        }
    }
    if (descriptor < 0) return std::nullopt;
    for (const std::filesystem::path& name : rest) {
        if (name == ".") continue;
        const int inner = [&] {
            const ScopeExit closeOuter([descriptor] { close(descriptor); });
            return OpenSubfolder(descriptor, name, whole);
        }();
        descriptor = inner;
    }
    return descriptor;
}

/// Where a file is: its folder, reached through the held folders, and its name in it. A file that no held folder holds
/// is reached by its path, as it resolves.
class Place {
public:
    explicit Place(const std::filesystem::path& path) {
        const std::filesystem::path whole = Normal(path);
        if (const auto folder = OpenThroughHeld(whole.parent_path(), path)) {
            _folder = *folder;
            _name = whole.filename();
        } else {
            _name = path;
        }
    }
    Place(const Place&) = delete;
    Place& operator=(const Place&) = delete;
    ~Place() {
        if (_folder != AT_FDCWD) close(_folder);
    }

    int Folder() const { return _folder; }
    const char* Name() const { return _name.c_str(); }
    std::string NameWith(std::string_view suffix) const { return _name.string() + std::string(suffix); }

private:
    int _folder = AT_FDCWD;
    std::filesystem::path _name;
};

/// Whether a held folder is this one, and it is still there.
bool IsHeld(const std::filesystem::path& folder) {
    const std::filesystem::path normal = Normal(folder);
    const std::scoped_lock lock(Held().Mutex);
    return std::ranges::any_of(Held().Folders, [&normal](const HeldFolder& held) {
        struct stat facts{};
        return held.Path == normal && fstat(held.Descriptor, &facts) == 0 && facts.st_nlink > 0;
    });
}

/// The one way in which the app opens a file that may be there already: without blocking on a pipe, and through a
/// link only where the caller says that a link is the user's or the system's.
File OpenFile(const std::filesystem::path& path, int flags, Links links) {
    constexpr int always = O_CLOEXEC | O_NONBLOCK;
    if (links == Links::Follow) return File(open(path.c_str(), flags | always, S_IRUSR | S_IWUSR), path);
    const Place place(path);
    const int descriptor = openat(place.Folder(), place.Name(), flags | always | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (descriptor < 0 && errno == ELOOP) Refuse(path, "a link", std::errc::too_many_symbolic_link_levels);
    struct stat facts{};
    if (descriptor >= 0 && fstat(descriptor, &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_nlink > 1) {
        close(descriptor);
        Refuse(path, "a link, as it has another name", std::errc::too_many_symbolic_link_levels);
    }
    return File(descriptor, path);
}

std::string RandomLetters(std::size_t count) {
    constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text(count, ' ');
    for (char& letter : text) letter = letters[arc4random_uniform(letters.size())];
    return text;
}

}  // namespace

HeldFolders::~HeldFolders() {
    const std::scoped_lock lock(Held().Mutex);
    std::erase_if(Held().Folders, [this](const HeldFolder& held) {
        return std::ranges::find(_descriptors, held.Descriptor) != _descriptors.end();
    });
    for (const int descriptor : _descriptors) close(descriptor);
}

void HeldFolders::Hold(const std::filesystem::path& folder, Links links) {
    const int noFollow = links == Links::Refuse ? O_NOFOLLOW : 0;
    const std::optional<int> reached = links == Links::Refuse ? OpenThroughHeld(Normal(folder), folder) : std::nullopt;
    const int descriptor = reached ? *reached : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | noFollow);
    if (descriptor < 0) ThrowErrno("Cannot open the folder", folder);
    _descriptors.push_back(descriptor);
    const std::scoped_lock lock(Held().Mutex);
    Held().Folders.push_back({Normal(folder), descriptor});
}

OpenFolder::OpenFolder(const std::filesystem::path& folder) {
    const std::optional<int> reached = OpenThroughHeld(Normal(folder), folder);
    _descriptor = reached ? *reached : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) ThrowErrno("Cannot open the folder", folder);
}

OpenFolder::~OpenFolder() {
    close(_descriptor);
}

std::filesystem::path OpenFolder::PathOf(std::string_view name) const {
    return std::filesystem::path("/proc/self/fd") / std::to_string(_descriptor) / name;
}

std::string ReadFile(const std::filesystem::path& path, std::size_t maxBytes, Links links) {
    const File file = OpenFile(path, O_RDONLY, links);
    file.CheckRegular(maxBytes);
    return file.ReadAll(maxBytes);
}

std::size_t RequireReadable(const std::filesystem::path& path, std::size_t maxBytes, Links links) {
    return OpenFile(path, O_RDONLY, links).CheckRegular(maxBytes);
}

std::optional<std::string> TryReadFile(const std::filesystem::path& path, std::size_t maxBytes, Links links) {
    try {
        return ReadFile(path, maxBytes, links);
    } catch (const std::filesystem::filesystem_error&) {
        return std::nullopt;
    }
}

std::string ReadFileEnd(const std::filesystem::path& path, std::size_t count) {
    const File file = OpenFile(path, O_RDONLY, Links::Refuse);
    const std::size_t size = file.CheckRegular(std::numeric_limits<std::size_t>::max());
    const std::size_t start = size - std::min(size, count);
    return file.ReadAt(start, size - start);
}

void CutFile(const std::filesystem::path& path, std::size_t size) {
    const File file = OpenFile(path, O_WRONLY, Links::Refuse);
    file.CheckRegular(std::numeric_limits<std::size_t>::max());
    file.CutBack(size);
}

std::filesystem::path SetAsideFile(const std::filesystem::path& path) {
    const Place place(path);
    for (int number = 1;; ++number) {
        const std::string aside = DamagedName(place.Name(), number);
        int renamed = renameat2(place.Folder(), place.Name(), place.Folder(), aside.c_str(), RENAME_NOREPLACE);
        if (renamed != 0 && errno == EINVAL) {  // a file system that cannot rename without replacing
            struct stat facts{};
            if (fstatat(place.Folder(), aside.c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0) continue;
            renamed = renameat(place.Folder(), place.Name(), place.Folder(), aside.c_str());
        }
        if (renamed == 0) return DamagedName(path.string(), number);
        if (errno != EEXIST) ThrowErrno("Cannot set aside", path);
    }
}

void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    const Place was(from);
    const Place is(to);
    if (renameat(was.Folder(), was.Name(), is.Folder(), is.Name()) != 0) ThrowErrno("Cannot rename", from);
}

std::optional<std::size_t> FileSize(const std::filesystem::path& path) {
    try {
        return OpenFile(path, O_RDONLY, Links::Refuse).CheckRegular(std::numeric_limits<std::size_t>::max());
    } catch (const std::filesystem::filesystem_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory) return std::nullopt;
        throw;
    }
}

namespace {

/// Nothing when the file's folder is not there, and so neither is the file.
std::optional<Place> PlaceIfThere(const std::filesystem::path& path) {
    try {
        return std::optional<Place>(std::in_place, path);
    } catch (const std::filesystem::filesystem_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory) return std::nullopt;
        throw;
    }
}

/// Removes all that the open folder holds. A link below it is removed and never followed, and a folder below it is
/// opened only when it is no link, so nothing outside is reached whatever is swapped in during the removal.
void RemoveContents(int folder, const std::filesystem::path& whole) {
    std::vector<std::string> names;
    {
        const int listed = fcntl(folder, F_DUPFD_CLOEXEC, 0);
        DIR* const listing = listed < 0 ? nullptr : fdopendir(listed);
        if (!listing) {
            if (listed >= 0) close(listed);
            ThrowErrno("Cannot remove", whole);
        }
        const ScopeExit closeListing([listing] { closedir(listing); });
        while (const dirent* entry = readdir(listing)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") names.emplace_back(name);
        }
    }
    for (const std::string& name : names) {
        const std::filesystem::path inner = whole / name;
        if (unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT) continue;
        if (errno != EISDIR) ThrowErrno("Cannot remove", inner);
        const int descriptor = OpenSubfolder(folder, name, inner);
        {
            const ScopeExit closeInner([descriptor] { close(descriptor); });
            RemoveContents(descriptor, inner);
        }
        if (unlinkat(folder, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) ThrowErrno("Cannot remove", inner);
    }
}

/// A descriptor of the folder when it is itself held and still there.
std::optional<int> OpenHeld(const std::filesystem::path& folder) {
    const std::filesystem::path normal = Normal(folder);
    const std::scoped_lock lock(Held().Mutex);
    for (const HeldFolder& held : Held().Folders) {
        struct stat facts{};
        if (held.Path != normal || fstat(held.Descriptor, &facts) != 0 || facts.st_nlink == 0) continue;
        const int descriptor = fcntl(held.Descriptor, F_DUPFD_CLOEXEC, 0);
        if (descriptor < 0) ThrowErrno("Cannot open the folder", folder);
        return descriptor;
    }
    return std::nullopt;
}

bool IsSameFile(int descriptor, int folder, const char* name) {
    struct stat held{}, named{};
    return fstat(descriptor, &held) == 0 && fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

void RemoveFolder(const std::filesystem::path& folder) {
    const std::optional<Place> place = PlaceIfThere(folder);
    if (!place) return;
    if (const std::optional<int> held = OpenHeld(folder)) {
        // The app's data is in the folder as it was held, wherever it is now; what stands at its name is cleared as a
        // file's place is.
        const ScopeExit closeHeld([&held] { close(*held); });
        RemoveContents(*held, folder);
        if (!IsSameFile(*held, place->Folder(), place->Name())) {
            RemoveFile(folder);
            return;
        }
    } else {
        if (unlinkat(place->Folder(), place->Name(), 0) == 0 || errno == ENOENT) return;  // a link or a file
        if (errno != EISDIR) ThrowErrno("Cannot remove", folder);
        const int descriptor = OpenSubfolder(place->Folder(), place->Name(), folder);
        const ScopeExit closeFolder([descriptor] { close(descriptor); });
        RemoveContents(descriptor, folder);
    }
    if (unlinkat(place->Folder(), place->Name(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
        ThrowErrno("Cannot remove", folder);
    }
}

void RemoveFile(const std::filesystem::path& path) {
    const std::optional<Place> place = PlaceIfThere(path);
    if (!place) return;
    if (unlinkat(place->Folder(), place->Name(), 0) == 0 || errno == ENOENT) return;
    if (errno != EISDIR) ThrowErrno("Cannot remove", path);
    if (unlinkat(place->Folder(), place->Name(), AT_REMOVEDIR) == 0) return;
    if (errno != ENOTEMPTY && errno != EEXIST) ThrowErrno("Cannot remove", path);
    const std::filesystem::path aside = SetAsideFile(path);
    Log::Warning("A folder stood in the place of the file {}; it is kept as {}.", Log::Quote(path.string()),
                 Log::Quote(aside.filename().string()));
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    const Place place(path);
    std::string draftName;
    int descriptor = -1;
    do {
        draftName = place.NameWith(std::string(DraftMark) + RandomLetters(DraftRandomSize));
        descriptor = openat(place.Folder(), draftName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            S_IRUSR | S_IWUSR);
    } while (descriptor < 0 && errno == EEXIST);
    const File draft(descriptor, path);
    try {
        draft.WriteAll(bytes);
        draft.Flush();
        if (renameat(place.Folder(), draftName.c_str(), place.Folder(), place.Name()) != 0) {
            ThrowErrno("Cannot write", path);
        }
    } catch (...) {
        unlinkat(place.Folder(), draftName.c_str(), 0);
        throw;
    }
}

bool IsDraft(const std::filesystem::path& file) {
    const std::string name = file.filename();
    const std::size_t suffixSize = DraftMark.size() + DraftRandomSize;
    return name.size() > suffixSize && name.compare(name.size() - suffixSize, DraftMark.size(), DraftMark) == 0 &&
           std::all_of(name.end() - DraftRandomSize, name.end(), [](unsigned char c) { return std::isalnum(c); });
}

bool IsDraftOf(const std::filesystem::path& draft, const std::filesystem::path& file) {
    const std::string name = draft.filename();
    const std::string base = file.filename();
    return name.size() == base.size() + DraftMark.size() + DraftRandomSize && name.starts_with(base) && IsDraft(draft);
}

void AppendToFile(const std::filesystem::path& path, std::string_view bytes) {
    const File file = OpenFile(path, O_WRONLY | O_APPEND | O_CREAT, Links::Refuse);
    const std::size_t size = file.CheckRegular(std::numeric_limits<std::size_t>::max());
    try {
        file.WriteAll(bytes);
    } catch (...) {
        file.CutBack(size);
        throw;
    }
}

bool IsThere(const std::filesystem::path& path) {
    if (IsHeld(path)) return true;
    try {
        const Place place(path);
        struct stat facts{};
        return fstatat(place.Folder(), place.Name(), &facts, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
    } catch (const std::filesystem::filesystem_error&) {
        return true;
    }
}

namespace {

/// Makes the folder, or gives why not.
std::error_code MakeFolder(const std::filesystem::path& folder) {
    try {
        const Place place(folder);
        if (mkdirat(place.Folder(), place.Name(), S_IRWXU) == 0) return {};
        std::error_code error(errno, std::generic_category());
        struct stat facts{};
        if (error == std::errc::file_exists &&
            fstatat(place.Folder(), place.Name(), &facts, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISDIR(facts.st_mode)) return error;
            error = std::make_error_code(S_ISLNK(facts.st_mode) ? std::errc::too_many_symbolic_link_levels
                                                                : std::errc::not_a_directory);
        }
        return error;
    } catch (const std::filesystem::filesystem_error& refused) {
        return refused.code();
    }
}

}  // namespace

std::vector<std::filesystem::path> CreatePrivateFolders(const std::filesystem::path& folder) {
    if (IsHeld(folder)) return {};
    std::vector<std::filesystem::path> made;
    const std::filesystem::path parent = folder.parent_path();
    if (parent != folder && !IsThere(parent)) made = CreatePrivateFolders(parent);
    const std::error_code error = MakeFolder(folder);
    if (!error) {
        made.push_back(folder);
        return made;
    }
    if (error == std::errc::file_exists) {
        MakePrivate(folder);
        return made;
    }
    for (const auto& path : made | std::views::reverse) {
        try {
            const Place place(path);
            unlinkat(place.Folder(), place.Name(), AT_REMOVEDIR);
        } catch (const std::filesystem::filesystem_error&) {
        }
    }
    throw std::filesystem::filesystem_error("Cannot make the folder", folder, error);
}

void MakePrivate(const std::filesystem::path& folder) {
    int descriptor = -1;
    try {
        const Place place(folder);
        descriptor = openat(place.Folder(), place.Name(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    } catch (const std::filesystem::filesystem_error&) {
    }
    if (descriptor < 0) return;  // a link, or a folder that the app cannot use anyway
    struct stat facts{};
    if (fstat(descriptor, &facts) == 0 && facts.st_uid == geteuid() && (facts.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        if (fchmod(descriptor, facts.st_mode & S_IRWXU) == 0) {
            Log::Info("The folder {} was open to other users, and is now private.", Log::Quote(folder.string()));
        }
    }
    close(descriptor);
}
