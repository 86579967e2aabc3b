/*
 * Loads the categories, sections and articles, keeps them as members, and lets the derived class
 * draw the front page from them. ArticlesOf picks a section's articles out of what was loaded, and
 * OpenArticle shows one of them on a page of its own.
 */
#include "engagement/support/helpcenter/ZendeskHelpCenterUI.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engagement/support/helpcenter/HtmlText.h"
#include "engagement/support/screens/SupportParts.h"
#include "engagement/support/screens/ZendeskErrorUI.h"
#include "engine/tasks/OutsideWait.h"
#include "platform/Platform.h"

namespace Zendesk::UI::HelpCenter {

void ZendeskHelpCenterUI::OpenHelpCenter() {
    // Comes before the load, since ShowPage turns off the loading indicator that Load turns on.
    zendeskUI->ShowPage(Object());
    StartRoutine(Load());
}

void ZendeskHelpCenterUI::OpenArticle(const Article& article) const {
    articleTitle->SetText(ClearHtmlText(article.title));
    articleRender->Render(article.body);
    zendeskUI->ShowPage(articleRender->Object());
    // Set at each opening, because Render leaves an unchanged article in place, scrolled as the
    // reader left it.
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
        std::optional<Platform::HelpCenter> loaded = co_await OutsideWait::Within(
            Platform::Get<Platform::ISupportService>().LoadHelpCenter(), "Customer support's help centre");
        // An empty result is made an exception, so that it reaches the error screen by the same
        // path as a failed load or a failed drawing.
        if (!loaded) throw std::runtime_error(Localized("ts_support_unreachable"));
        Platform::HelpCenter content = std::move(*loaded);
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
