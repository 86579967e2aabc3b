// One section on the help center's front page: its name, and a row for each of its articles.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/ui/Label.h"

namespace Zendesk::UI::HelpCenter {

class ZendeskHelpCenterUI;

class ZendeskArticleListOverview final : public Component {
public:
    /// Without a category title, the section continues the category above it.
    void Init(const std::optional<std::string>& categoryTitle, std::string sectionName, std::int64_t sectionId,
              ZendeskHelpCenterUI& helpCenter) const;

    Handle<Label> categoryText;
    Handle<Label> sectionText;
    Handle<SceneObject> articleRows;
};

}  // namespace Zendesk::UI::HelpCenter
