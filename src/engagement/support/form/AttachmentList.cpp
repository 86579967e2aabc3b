/*
 * Keeps the attached paths and rebuilds the rows from them after each change, so that what is
 * shown and what will be sent agree.
 */
#include "engagement/support/form/AttachmentList.h"

#include <algorithm>

#include "engagement/support/screens/SupportParts.h"

namespace Zendesk::UI {

void AttachmentList::Add(const std::filesystem::path& file) {
    if (std::ranges::find(_paths, file) == _paths.end()) _paths.push_back(file);
    ShowRows();
}

void AttachmentList::Clear() {
    _paths.clear();
    ShowRows();
}

void AttachmentList::Remove(const std::filesystem::path& file) {
    // Equal paths are never held twice, so this takes out one entry at most.
    std::erase(_paths, file);
    ShowRows();
}

void AttachmentList::ShowRows() {
    DestroyChildren(Object());
    for (const std::filesystem::path& file : _paths) {
        Label& name = Kit::AddRow(Object(), file.filename().string(), "document");
        name.SetStyle(Kit::OneLine(name.Style()));
        MakePlain(name);
        // The button keeps its own copy of the path, because the entry in the list may move or go
        // before it is pressed.
        Kit::AddIconButton(*name.Object().Parent(), "RemoveAttachment", "delete",
                           {this, [this, file] { Remove(file); }});
    }
    Object().SetActive(!_paths.empty());
}

}  // namespace Zendesk::UI
