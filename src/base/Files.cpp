#include "base/Files.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace {

/// An open file whose every failure throws.
class File {
public:
    File(int descriptor, const std::filesystem::path& path) : _descriptor(descriptor), _path(path) {
        Check(descriptor, "Cannot open");
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(_descriptor); }

    std::string ReadAll() const {
        std::string bytes;
        char buffer[16384];
        while (const auto count = Check(TEMP_FAILURE_RETRY(read(_descriptor, buffer, sizeof buffer)), "Cannot read")) {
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

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
    return File(open(path.c_str(), O_RDONLY | O_CLOEXEC), path).ReadAll();
}

std::optional<std::string> TryReadFile(const std::filesystem::path& path) {
    try {
        return ReadFile(path);
    } catch (const std::filesystem::filesystem_error&) {
        return std::nullopt;
    }
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::string draftPath = path.string() + ".XXXXXX";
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

void AppendToFile(const std::filesystem::path& path, std::string_view bytes) {
    File(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600), path).WriteAll(bytes);
}
