// The files that the player has attached, a row for each.
#pragma once

#include <filesystem>

#include "engagement/support/requests/RequestModels.h"
#include "engine/scene/Component.h"

namespace Zendesk::UI {

/// Its object is the column of rows, and is hidden while there are none.
class AttachmentList final : public Component {
public:
    const Models::Attachments& Paths() const { return _paths; }

    /// A file that is there already is not added again.
    void Add(const std::filesystem::path& file);
    void Clear();

private:
    void Remove(const std::filesystem::path& file);
    void ShowRows();

    Models::Attachments _paths;
};

}  // namespace Zendesk::UI
