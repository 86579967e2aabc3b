#include "engine/storage/PreferenceFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/DamagedName.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/tasks/OutsideWait.h"

namespace fs = std::filesystem;

namespace {

/// SQLite's journal beside the file, and beside each of its damaged copies.
constexpr std::string_view Journal = "-journal";

class Damaged : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// How often a wait for a lock looks again, both at the lock and at a patience that may have been cut short.
constexpr double LockLookMilliseconds = 10;

std::chrono::steady_clock::time_point FromNow(TimeSpan length) {
    return std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  std::chrono::duration<double>(length.TotalSeconds()));
}

/// SQLite's handler of a lock held by another connection: nonzero to try again.
int WaitForLock(void* patience, int /*tries*/) {
    const double left = static_cast<const LockPatience*>(patience)->Left().TotalMilliseconds();
    if (left <= 0) return 0;
    sqlite3_sleep(static_cast<int>(std::ceil(std::min(left, LockLookMilliseconds))));
    return 1;
}

/// Whether the name is that of a folder that the process holds open, which is what SQLite opens to flush the folder of
/// a database that is named through it.
bool IsHeldFolderName(std::string_view path) {
    constexpr std::string_view prefix = "/proc/self/fd/";
    return path.starts_with(prefix) && path.size() > prefix.size() &&
           std::ranges::all_of(path.substr(prefix.size()), [](char c) { return c >= '0' && c <= '9'; });
}

/// How SQLite opens every file: without blocking, so that a pipe in the place of the database or of its journal is
/// refused rather than waited on for good, and refusing a link, a second name of the file, or anything but a regular
/// file, as the app's other files do.
int OpenOnlyRegular(const char* path, int flags, int mode) {
    if (std::string_view(path) == "/dev/urandom") return open(path, flags, mode);  // what SQLite seeds its chance from
    const bool isFolder = IsHeldFolderName(path);
    const int descriptor = open(path, flags | O_NONBLOCK | (isFolder ? O_DIRECTORY : O_NOFOLLOW), mode);
    if (descriptor < 0) {
        if (errno == ELOOP) Log::Warning("Refusing the file {}: a link", Log::Quote(path));
        return descriptor;
    }
    struct stat facts{};
    const bool isKept = fstat(descriptor, &facts) == 0 && (isFolder || (S_ISREG(facts.st_mode) && facts.st_nlink == 1));
    if (!isKept) {
        close(descriptor);
        Log::Warning("Refusing the file {}: {}", Log::Quote(path),
                     S_ISREG(facts.st_mode) ? "a link, as it has another name" : "not a regular file");
        errno = S_ISREG(facts.st_mode) ? ELOOP : EINVAL;
        return -1;
    }
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

/// The names that the connection gives are those of files in the folder that it holds open, and resolve as they stand.
int KeepName(sqlite3_vfs*, const char* name, int size, char* whole) {
    if (std::strlen(name) >= static_cast<std::size_t>(size)) return SQLITE_CANTOPEN;
    std::strcpy(whole, name);
    return SQLITE_OK;
}

/// SQLite's own way with files, but for how it opens them and names them. Its calls are the same for every database,
/// and the preferences are the app's only one.
const char* FolderVfs() {
    static sqlite3_vfs vfs = [] {
        sqlite3_vfs own = *sqlite3_vfs_find("unix");
        own.zName = "app-folder";
        own.xFullPathname = KeepName;
        own.xSetSystemCall(&own, "open", reinterpret_cast<sqlite3_syscall_ptr>(OpenOnlyRegular));
        return own;
    }();
    [[maybe_unused]] static const int registered = sqlite3_vfs_register(&vfs, 0);
    return vfs.zName;
}

/// A transaction that is still open when the connection closes is rolled back.
class Connection {
public:
    /// The database is reached through its folder, opened as the app's files are, and held open while the connection
    /// lives: so a link in the place of the file or of a folder above it is refused at every opening, and what is put
    /// in the folder's place during a connection is never reached. The patience must outlive the connection.
    Connection(const fs::path& path, const LockPatience& lockPatience) : _folder(fs::absolute(path).parent_path()) {
        sqlite3* database = nullptr;
        const int result = sqlite3_open_v2(_folder.PathOf(path.filename().string()).c_str(), &database,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, FolderVfs());
        _database.reset(database);
        Check(result);
        sqlite3_busy_handler(database, WaitForLock, const_cast<LockPatience*>(&lockPatience));
    }

    void Run(const char* sql) const { Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// True when the statement has come to a row.
    bool Step(const Statement& statement) const { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    int Check(int result) const {
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        const char* message = sqlite3_errmsg(_database.get());
        // Our statements are fixed, so the generic error means a table that is not ours.
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw Damaged(message);
        throw std::runtime_error(message);
    }

private:
    OpenFolder _folder;  ///< Closed after the database.
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> _database{nullptr, sqlite3_close};
};

std::string TextAt(const Statement& row, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return {text, text + sqlite3_column_bytes(row.get(), column)};
}

PreferenceFile::Value ValueAt(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
        case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(row.get(), column));
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row.get(), column));
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // how SQLite stores one
        default: return TextAt(row, column);
    }
}

int Bind(const Statement& statement, int index, std::int64_t value) {
    return sqlite3_bind_int64(statement.get(), index, value);
}

int Bind(const Statement& statement, int index, float value) {
    return sqlite3_bind_double(statement.get(), index, static_cast<double>(value));
}

int Bind(const Statement& statement, int index, const std::string& value) {
    return sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

PreferenceFile::Entries ReadEntries(const fs::path& path, const LockPatience& lockPatience) {
    const Connection connection(path, lockPatience);
    PreferenceFile::Entries entries;
    // No table at all is what a first save leaves when it is cut short.
    if (!connection.Step(connection.Prepare("SELECT 1 FROM sqlite_schema"))) return entries;
    const Statement rows = connection.Prepare("SELECT key, value FROM preferences");
    while (connection.Step(rows)) entries.emplace(TextAt(rows, 0), ValueAt(rows, 1));
    return entries;
}

void WriteEntries(const fs::path& path, const LockPatience& lockPatience, const PreferenceFile::Entries& entries) {
    CreatePrivateFolders(path.parent_path());
    if (!IsThere(path)) AppendToFile(path, "");  // SQLite would make it readable by everyone

    const Connection connection(path, lockPatience);
    connection.Run(
        "BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value);"
        "DELETE FROM preferences");
    const Statement insert = connection.Prepare("INSERT INTO preferences (key, value) VALUES (?, ?)");
    for (const auto& [key, value] : entries) {
        connection.Check(Bind(insert, 1, key));
        connection.Check(std::visit([&insert](const auto& typed) { return Bind(insert, 2, typed); }, value));
        connection.Step(insert);
        sqlite3_reset(insert.get());
    }
    connection.Run("COMMIT");
}

}  // namespace

void LockPatience::Renew(TimeSpan length) {
    _end = FromNow(length);
}

void LockPatience::CutTo(TimeSpan length) {
    const auto end = FromNow(length);
    auto current = _end.load();
    while (end < current && !_end.compare_exchange_weak(current, end)) continue;
}

TimeSpan LockPatience::Left() const {
    const std::chrono::duration<double> left = _end.load() - std::chrono::steady_clock::now();
    return TimeSpan::FromSeconds(std::max(left.count(), 0.0));
}

PreferenceFile::PreferenceFile(fs::path path) : PreferenceFile(std::move(path), OutsideWait::LockLimit) {}

PreferenceFile::Entries PreferenceFile::Read(const LockPatience& patience) const {
    if (!IsThere(_path)) return {};
    try {
        return ReadEntries(_path, patience);
    } catch (const Damaged& damage) {
        SetAside(damage);
        return {};
    }
}

void PreferenceFile::Write(const Entries& entries, const LockPatience& patience) const {
    try {
        WriteEntries(_path, patience, entries);
    } catch (const Damaged& damage) {
        SetAside(damage);
        WriteEntries(_path, patience, entries);
    }
}

void PreferenceFile::Delete() const {
    if (!IsThere(_path.parent_path())) return;
    const std::string name = _path.filename();
    const OpenFolder folder(_path.parent_path());  // so that nothing put in the folder's place is deleted
    for (const fs::path& file : fs::directory_iterator(folder.PathOf(""))) {
        const std::string other = file.filename();
        const std::string_view copy =
            std::string_view(other).substr(0, other.size() - (other.ends_with(Journal) ? Journal.size() : 0));
        if (copy == name || IsDamagedNameOf(copy, name)) RemoveFile(_path.parent_path() / other);
    }
}

void PreferenceFile::SetAside(const std::exception& damage) const {
    const fs::path aside = SetAsideFile(_path);
    try {
        RenameFile(_path.string() + std::string(Journal), aside.string() + std::string(Journal));
    } catch (const fs::filesystem_error&) {  // there is no journal
    }
    Log::Error("The preferences are damaged ({}) and have been set aside as {}", damage.what(), aside.string());
}
