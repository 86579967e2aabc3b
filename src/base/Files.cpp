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

#include "base/Log.h"

namespace {

/// Comes between the name of the file that a draft will replace and six random letters.
constexpr std::string_view DraftMark = ".draft-";
constexpr std::size_t DraftRandomSize = 6;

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
        if (!S_ISREG(facts.st_mode)) Refuse("not a regular file", std::errc::invalid_argument);
        const auto size = static_cast<std::size_t>(facts.st_size);
        if (size > maxBytes) Refuse("too large", std::errc::file_too_large);
        return size;
    }

    /// A file that grows while it is read is cut off at the cap too.
    std::string ReadAll(std::size_t maxBytes) const {
        std::string bytes;
        char buffer[16384];
        while (const auto count = Check(TEMP_FAILURE_RETRY(read(_descriptor, buffer, sizeof buffer)), "Cannot read")) {
            if (bytes.size() + count > maxBytes) Refuse("too large", std::errc::file_too_large);
            bytes.append(buffer, count);
        }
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

    [[noreturn]] void Refuse(std::string_view reason, std::errc code) const {
        Log::Warning("Refusing the file {}: {}", Log::Quote(_path.string()), reason);
        throw std::filesystem::filesystem_error("Refused", _path, std::make_error_code(code));
    }

    int _descriptor;
    const std::filesystem::path& _path;
};

}  // namespace

std::string ReadFile(const std::filesystem::path& path, std::size_t maxBytes) {
    const File file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK), path);
    file.CheckRegular(maxBytes);
    return file.ReadAll(maxBytes);
}

std::size_t RequireReadable(const std::filesystem::path& path, std::size_t maxBytes) {
    const File file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK), path);
    return file.CheckRegular(maxBytes);
}

std::optional<std::string> TryReadFile(const std::filesystem::path& path, std::size_t maxBytes) {
    try {
        return ReadFile(path, maxBytes);
    } catch (const std::filesystem::filesystem_error&) {
        return std::nullopt;
    }
}

std::filesystem::path SetAsideFile(const std::filesystem::path& path) {
    std::filesystem::path aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(std::filesystem::symlink_status(aside)); ++number) {
        aside = path.string() + ".damaged-" + std::to_string(number);
    }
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
    const auto isFormOf = [&](std::string_view mark) {
        return name.size() == base.size() + mark.size() + DraftRandomSize && name.starts_with(base) &&
               name.compare(base.size(), mark.size(), mark) == 0;
    };
    return IsDraft(draft, DraftForms::Any) && (isFormOf(DraftMark) || isFormOf("."));
}

void AppendToFile(const std::filesystem::path& path, std::string_view bytes) {
    const File file(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0600),
                    path);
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
