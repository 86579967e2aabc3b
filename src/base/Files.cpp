#include "base/Files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <ranges>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/DamagedName.h"
#include "base/Log.h"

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

/// The one way in which the app opens a file that may be there already: without blocking on a pipe, and through a
/// link only where the caller says that a link is the user's or the system's.
File OpenFile(const std::filesystem::path& path, int flags, Links links) {
    const int noFollow = links == Links::Refuse ? O_NOFOLLOW : 0;
    const int descriptor = open(path.c_str(), flags | noFollow | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR);
    if (descriptor < 0 && errno == ELOOP && noFollow) Refuse(path, "a link", std::errc::too_many_symbolic_link_levels);
    return File(descriptor, path);
}

}  // namespace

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
    const std::filesystem::path aside = FirstFreeDamagedName(path.string(), [](const std::string& name) {
        return std::filesystem::exists(std::filesystem::symlink_status(name));
    });
    std::filesystem::rename(path, aside);
    return aside;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::string draftPath = path.string() + std::string(DraftMark) + "XXXXXX";
    const File draft(mkostemp(draftPath.data(), O_CLOEXEC), path);
    try {
        draft.WriteAll(bytes);
        draft.Flush();
        std::filesystem::rename(draftPath, path);
    } catch (...) {
        unlink(draftPath.c_str());
        throw;
    }
}

bool IsDraft(const std::filesystem::path& file, DraftForms forms) {
    const std::string name = file.filename();
    const auto endsWithMark = [&name](std::string_view mark) {
        const std::size_t suffixSize = mark.size() + DraftRandomSize;
        return name.size() > suffixSize && name.compare(name.size() - suffixSize, mark.size(), mark) == 0;
    };
    return std::all_of(name.end() - std::min(name.size(), DraftRandomSize), name.end(),
                       [](unsigned char c) { return std::isalnum(c); }) &&
           (endsWithMark(DraftMark) || (forms == DraftForms::Any && endsWithMark(".")));
}

bool IsDraftOf(const std::filesystem::path& draft, const std::filesystem::path& file) {
    const std::string name = draft.filename();
    const std::string base = file.filename();
    return name.size() == base.size() + DraftMark.size() + DraftRandomSize && name.starts_with(base) &&
           IsDraft(draft, DraftForms::Current);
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

std::vector<std::filesystem::path> CreatePrivateFolders(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> made;
    std::error_code ignored;
    const std::filesystem::path parent = folder.parent_path();
    if (parent != folder && !std::filesystem::exists(parent, ignored)) made = CreatePrivateFolders(parent);
    if (mkdir(folder.c_str(), S_IRWXU) == 0) {
        made.push_back(folder);
        return made;
    }
    std::error_code error(errno, std::generic_category());
    struct stat facts{};
    if (error == std::errc::file_exists && lstat(folder.c_str(), &facts) == 0) {
        if (S_ISDIR(facts.st_mode)) {
            MakePrivate(folder);
            return made;
        }
        error = std::make_error_code(S_ISLNK(facts.st_mode) ? std::errc::too_many_symbolic_link_levels
                                                            : std::errc::not_a_directory);
    }
    for (const auto& path : made | std::views::reverse) std::filesystem::remove(path, ignored);
    throw std::filesystem::filesystem_error("Cannot make the folder", folder, error);
}

void MakePrivate(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return;  // a link, or a folder that the app cannot use anyway
    struct stat facts{};
    if (fstat(descriptor, &facts) == 0 && facts.st_uid == geteuid() && (facts.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        if (fchmod(descriptor, facts.st_mode & S_IRWXU) == 0) {
            Log::Info("The folder {} was open to other users, and is now private.", Log::Quote(folder.string()));
        }
    }
    close(descriptor);
}
