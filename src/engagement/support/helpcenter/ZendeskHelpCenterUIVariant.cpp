/*
 * Draws the front page from the loaded categories and sections, with only those categories whose
 * id is in the configured FaqIDs. The rows follow the order of the loaded lists, not that of the
 * configuration.
 */
#include "engagement/support/helpcenter/ZendeskHelpCenterUIVariant.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/ScopeExit.h"
#include "engagement/support/helpcenter/HtmlText.h"
#include "engagement/support/helpcenter/ZendeskArticleListOverview.h"
#include "framework/configuration/IConfigurationManager.h"
#include "framework/contracts/support/CustomerSupportConfiguration.h"
#include "framework/modules/Services.h"

namespace Zendesk::UI::HelpCenter {

using TessoraCore::Services;
using TessoraCore::CustomerSupport::CustomerSupportConfiguration;

void ZendeskHelpCenterUIVariant::RenderMyHelpCenter() {
    // Load turns the indicator off itself only after a failure. This guard does so on each way out
    // of the drawing.
    const ScopeExit finishLoading([this] { zendeskUI->FinishLoading(); });
    const auto& faqIds = Services::Configurations()->Get<CustomerSupportConfiguration>().FaqIDs;
    ClearExistingHelpCenterPage();
    for (const Category& category : categoriesResponse) {
        if (std::ranges::find(faqIds, category.id) != faqIds.end()) AddSections(category);
    }
}

/// Only the first carries the category's heading.
void ZendeskHelpCenterUIVariant::AddSections(const Category& category) {
    // Holds the title until the first matching section takes it: with three sections, the rows get
    // the title, nullopt and nullopt. A category without sections adds no row, and so no heading.
    std::optional<std::string> title = ClearHtmlText(category.name);
    for (const Section& section : sectionsResponse) {
        if (section.category_id != category.id) continue;
        SceneObject::Instantiate("SectionRow", sectionRowTemplate, helpCenterView.Get())
            .Get<ZendeskArticleListOverview>()
            .Init(std::exchange(title, std::nullopt), ClearHtmlText(section.name), section.id, *this);
    }
}

}  // namespace Zendesk::UI::HelpCenter
