#include "engagement/support/helpcenter/ZendeskHelpCenterUI.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engagement/support/helpcenter/HtmlText.h"
#include "engagement/support/screens/SupportParts.h"
#include "engagement/support/screens/ZendeskErrorUI.h"
#include "platform/Platform.h"

namespace Zendesk::UI::HelpCenter {

void ZendeskHelpCenterUI::OpenHelpCenter() {
    zendeskUI->ShowPage(Object());
    StartRoutine(Load());
}

void ZendeskHelpCenterUI::OpenArticle(const Article& article) const {
    articleTitle->SetText(ClearHtmlText(article.title));
    articleRender->Render(article.body);
    zendeskUI->ShowPage(articleRender->Object());
    articleScrollView->SetVerticalPosition(1);
}

std::vector<Article> ZendeskHelpCenterUI::ArticlesOf(std::int64_t sectionId) const {
    std::vector<Article> articles;
    std::ranges::copy_if(_articles, std::back_inserter(articles),
                         [sectionId](const Article& article) { return article.section_id == sectionId; });
    return articles;
}

void ZendeskHelpCenterUI::ClearExistingHelpCenterPage() const {
    DestroyChildren(*helpCenterView);
}

Task<> ZendeskHelpCenterUI::Load() {
    zendeskUI->StartLoading();
    try {
        Platform::HelpCenter content = co_await Platform::Get<Platform::ISupportService>().LoadHelpCenter();
        categoriesResponse = std::move(content.categories);
        sectionsResponse = std::move(content.sections);
        _articles = std::move(content.articles);
        RenderMyHelpCenter();
    } catch (const std::exception&) {
        zendeskUI->FinishLoading();
        zendeskUI->zendeskErrorUI->Show(std::current_exception(), {this, &ZendeskHelpCenterUI::OpenHelpCenter});
    }
}

}  // namespace Zendesk::UI::HelpCenter
