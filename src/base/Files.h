// Whole files as bytes. A failure throws std::filesystem::filesystem_error; a new file is private to the user.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A file is read only when it is a regular one of at most this size, so that a pipe, a device or a huge file in the
/// place of one neither stalls the reader nor fills the memory. A refusal is logged.
inline constexpr std::size_t MaxFileBytes = 64 << 20;

/// Whether a link in the file's place is followed. A file that the app keeps refuses one, so that no file of another
/// stands in for it; only a file that the user or the system names (an asset, a font, a profile, an attachment) may
/// be reached through a link. A file with another name beside its own, a hard link, is refused as a link is: what is
/// written to it would reach the other name's file too.
enum class Links { Refuse, Follow };

/// Holds the app's own folders as they are when it holds them, for as long as it lives. A file that the app keeps below
/// one of them is reached through that very folder, and through no link in a folder below it, so that a folder swapped
/// for a link or for another folder during a run is never followed. A held folder that is deleted is held no more.
class HeldFolders {
public:
    HeldFolders() = default;
    HeldFolders(const HeldFolders&) = delete;
    HeldFolders& operator=(const HeldFolders&) = delete;
    ~HeldFolders();

    /// Throws when the folder cannot be opened or is a link that `links` refuses; the user may name a link as the
    /// outermost folder of the app's.
    void Hold(const std::filesystem::path& folder, Links links = Links::Refuse);

private:
    std::vector<int> _descriptors;
};

/// A folder of the app's, open and reached as its files are, for a reader that opens the files in it by itself. A link
/// in its place is refused.
class OpenFolder {
public:
    explicit OpenFolder(const std::filesystem::path& folder);
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    ~OpenFolder();

    /// A path by which the kernel reaches a file in this very folder, whatever stands at the folder's name, for as long
    /// as this lives.
    std::filesystem::path PathOf(std::string_view name) const;

private:
    int _descriptor;
};

std::string ReadFile(const std::filesystem::path& path, std::size_t maxBytes = MaxFileBytes,
                     Links links = Links::Refuse);

/// Gives the size of a file that `ReadFile` would read, for a reader that opens it by itself; throws and logs as it.
std::size_t RequireReadable(const std::filesystem::path& path, std::size_t maxBytes = MaxFileBytes,
                            Links links = Links::Refuse);

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> TryReadFile(const std::filesystem::path& path, std::size_t maxBytes = MaxFileBytes,
                                       Links links = Links::Refuse);

/// The last `count` bytes of the file, or all of it when it is shorter, without reading the rest, which may be far
/// larger. It is refused as `ReadFile` refuses one, whatever its size.
std::string ReadFileEnd(const std::filesystem::path& path, std::size_t count);

/// Cuts the file back to its first `size` bytes; a link in its place is refused.
void CutFile(const std::filesystem::path& path, std::size_t size);

/// Renames a damaged file to the first free name NAME.damaged-N beside it, where it is kept, and gives that name.
std::filesystem::path SetAsideFile(const std::filesystem::path& path);

/// Renames a file of the app's, reached as `ReadFile` reaches one, and the link in its place if there is one.
void RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// The size of a file that `ReadFile` would read, whatever its size, or nothing when it is missing; refused as there.
std::optional<std::size_t> FileSize(const std::filesystem::path& path);

/// Clears the place of a file of the app's: removes the file, or a link, a pipe or an empty folder in its place, and
/// sets aside a folder that holds something, which may be another's, as `SetAsideFile` does. Nothing is there after.
void RemoveFile(const std::filesystem::path& path);

/// Removes a folder of the app's and all that it holds, reached as its files are; nothing is done when it is not there.
/// A held folder is emptied as it was held, wherever it has been moved since, and what stands at its name instead is
/// cleared as `RemoveFile` clears a file's place. A link in its place or below it is removed, never followed.
void RemoveFolder(const std::filesystem::path& folder);

/// Replaces the file in one step: whatever happens, it holds all of the old bytes or all of the new ones.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Whether the file is what a `WriteFile` that was cut short left beside the file that it was to replace, known by the
/// exact form of its name. Earlier versions put only a dot before the random letters, as a name that the user chose can
/// end too ("remote-config.json.before"), so such a name is never taken for a draft.
bool IsDraft(const std::filesystem::path& file);
/// Whether the file has the exact name that a `WriteFile` of that one gives its draft.
bool IsDraftOf(const std::filesystem::path& draft, const std::filesystem::path& file);

/// Adds all of the bytes or, when the disk is full or the file is no regular one, none of them. A link in the file's
/// place is refused, never followed.
void AppendToFile(const std::filesystem::path& path, std::string_view bytes);

/// Whether anything stands at the name, a link even to nothing, reached as a file of the app's is, so that a free name
/// is looked for where the file will be written; what cannot be looked at may be there.
bool IsThere(const std::filesystem::path& path);

/// Makes the folder, and those missing above it, private to the user, and gives those that it made, the outermost
/// first. A folder above it that is already there keeps its mode, since the user may have named it; the folder itself
/// is the app's own, and is made private as `MakePrivate` says. A link or a file where the folder should be is
/// refused, so that nothing is made outside it.
std::vector<std::filesystem::path> CreatePrivateFolders(const std::filesystem::path& folder);

/// Takes from others what they may do in a folder of the app's own, as earlier versions let them. A link is never
/// followed, and a folder of another user is left as it is.
void MakePrivate(const std::filesystem::path& folder);
