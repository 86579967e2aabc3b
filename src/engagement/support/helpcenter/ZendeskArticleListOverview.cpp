/*
 * Fills one section row with its optional category heading, its name, and a link for each article
 * that the help center holds for that section id.
 */
#include "engagement/support/helpcenter/ZendeskArticleListOverview.h"

#include <utility>

#include "engagement/support/helpcenter/HtmlText.h"
#include "engagement/support/helpcenter/ZendeskHelpCenterUI.h"
#include "engagement/support/screens/SupportParts.h"

namespace Zendesk::UI::HelpCenter {

void ZendeskArticleListOverview::Init(const std::optional<std::string>& categoryTitle, std::string sectionName,
                                      std::int64_t sectionId, ZendeskHelpCenterUI& helpCenter) const {
    categoryText->SetText(categoryTitle.value_or(""));
    categoryText->Object().SetActive(categoryTitle.has_value());
    sectionText->SetText(std::move(sectionName));

    for (const Article& article : helpCenter.ArticlesOf(sectionId)) {
        // The handler keeps its own copy of the article, because the list that ArticlesOf returns
        // is gone once the loop ends.
        const Handler<> open(&helpCenter, [&helpCenter, article] { helpCenter.OpenArticle(article); });
        MakePlain(Kit::CaptionOf(Kit::AddLinkRow(*articleRows, ClearHtmlText(article.title), {}, open)));
    }
}

}  // namespace Zendesk::UI::HelpCenter
