/*
 * Names the libraries of the program and reads its build id, with the dynamic loader as the
 * source. Libraries joins the layers listed in EUCHRE_LAYERS to the file names of the shared
 * objects. BuildId goes through the note segments of the first loaded object, the program.
 */
#include "debug/program/LoadedCode.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <span>

#include <fmt/format.h>
#include <link.h>

#include "base/text/Strings.h"

namespace TessoraCore::DebugSystem::LoadedCode {
namespace {

// A layer named here is listed under EngineName, any other under MakerName.
constexpr std::string_view EngineLayers[] = {"base", "engine", "kit", "platform", "desktop"};

struct LoadedObject {
    std::string Path;  ///< Empty for the program itself.
    // Added to a segment's virtual address to get its place in memory.
    ElfW(Addr) Base;
    // A view of the loader's own headers, good only while the object stays loaded.
    std::span<const ElfW(Phdr)> Segments;
};

/// The program comes first.
std::vector<LoadedObject> LoadedObjects() {
    std::vector<LoadedObject> objects;
    // It captures nothing, so it converts to the C callback, and the vector travels through the
    // void pointer. Returning 0 keeps the walk going.
    const auto add = [](dl_phdr_info* info, std::size_t, void* list) {
        static_cast<std::vector<LoadedObject>*>(list)->push_back(
            {info->dlpi_name, info->dlpi_addr, {info->dlpi_phdr, info->dlpi_phnum}});
        return 0;
    };
    dl_iterate_phdr(add, &objects);
    return objects;
}

// Each note is a header, a name and a content, with padding. At alignment 4 a 12-byte header and
// the 4-byte name "GNU" with its zero put the content at 16; a 20-byte id ends at 36.
std::span<const unsigned char> FindBuildId(std::span<const unsigned char> notes, std::size_t alignment) {
    const auto aligned = [alignment](std::size_t size) { return (size + alignment - 1) / alignment * alignment; };
    for (ElfW(Nhdr) note{}; notes.size() >= sizeof note;) {
        std::memcpy(&note, notes.data(), sizeof note);
        const std::size_t start = aligned(sizeof note + note.n_namesz);
        const std::size_t end = aligned(start + note.n_descsz);
        // A note that claims more bytes than remain ends the search.
        if (end > notes.size()) break;
        if (note.n_type == NT_GNU_BUILD_ID) return notes.subspan(start, note.n_descsz);
        notes = notes.subspan(end);
    }
    return {};
}

}  // namespace

std::vector<std::string> Libraries() {
    std::vector<std::string> names;
    for (const std::string& layer : Split(EUCHRE_LAYERS, ',')) {
        const bool isEngine = std::ranges::count(EngineLayers, layer) > 0;
        names.push_back(fmt::format("{}.{}", isEngine ? EngineName : MakerName, layer));
    }
    for (const LoadedObject& object : LoadedObjects()) {
        if (!object.Path.empty()) names.push_back(std::filesystem::path(object.Path).filename());
    }
    std::ranges::sort(names, [](const auto& a, const auto& b) { return CompareIgnoreCase(a, b) < 0; });
    return names;
}

std::string BuildId() {
    const LoadedObject program = LoadedObjects().at(0);
    for (const ElfW(Phdr) & segment : program.Segments) {
        if (segment.p_type != PT_NOTE) continue;
        const auto* notes = reinterpret_cast<const unsigned char*>(program.Base + segment.p_vaddr);
        // The alignment may be given as 0, by which the rounding would divide.
        const auto id = FindBuildId({notes, segment.p_memsz}, std::max<std::size_t>(segment.p_align, 4));
        if (!id.empty()) return fmt::format("{:02x}", fmt::join(id, ""));
    }
    return {};
}

}  // namespace TessoraCore::DebugSystem::LoadedCode
