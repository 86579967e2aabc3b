// The help center: a front page of sections, and a page for the article that is tapped.
#pragma once

#include <cstdint>
#include <vector>

#include "engagement/support/helpcenter/ZendeskArticleRender.h"
#include "engagement/support/screens/ZendeskUI.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/ScrollView.h"
#include "platform/ISupportService.h"

namespace Zendesk::UI::HelpCenter {

using Category = Platform::HelpCenter::Category;
using Section = Platform::HelpCenter::Section;
using Article = Platform::HelpCenter::Article;

/// Its object is the front page. Leaving that page ends a load.
class ZendeskHelpCenterUI : public Component {
public:
    /// Shows the front page and loads it afresh.
    void OpenHelpCenter();
    void OpenArticle(const Article& article) const;
    std::vector<Article> ArticlesOf(std::int64_t sectionId) const;

    Handle<ZendeskUI> zendeskUI;
    Handle<SceneObject> helpCenterView;
    /// Gives its object a `ZendeskArticleListOverview`.
    ObjectTemplate sectionRowTemplate;

    Handle<ZendeskArticleRender> articleRender;
    Handle<Label> articleTitle;
    Handle<ScrollView> articleScrollView;

protected:
    /// Draws the front page from what has been loaded, and ends the loading indicator.
    virtual void RenderMyHelpCenter() = 0;
    void ClearExistingHelpCenterPage() const;

    std::vector<Category> categoriesResponse;
    std::vector<Section> sectionsResponse;

private:
    Task<> Load();

    std::vector<Article> _articles;
};

}  // namespace Zendesk::UI::HelpCenter
