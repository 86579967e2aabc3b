/*
 * Turns an article's HTML into children of one column, a label or a bulleted line for each block
 * that SplitIntoBlocks yields. The last HTML is remembered, so Render clears and rebuilds only
 * when the text differs, and ClearArticleView forgets it along with the children.
 */
#include "engagement/support/helpcenter/ZendeskArticleRender.h"

#include "engagement/support/helpcenter/HtmlText.h"
#include "engagement/support/screens/SupportParts.h"

using namespace Zendesk::UI;
using HelpCenter::TextBlock;

namespace {

void AddHeading(SceneObject& column, const std::string& text) {
    Label& heading = AddPlainText(column, text);
    TextStyle style = heading.Style();
    style.Weight = FontWeight::Bold;
    heading.SetStyle(style);
    heading.SetTint(Kit::Colors::Accent);
}

void AddListItem(SceneObject& column, const std::string& text) {
    SceneObject& item = Kit::AddLine(column, "Item", Kit::Gap, {.Left = 4});
    item.Get<RowLayout>().Edit().ChildAlignment = Alignment::TopLeft;
    Kit::AddText(item, "•").SetTint(Kit::Colors::Accent);
    Kit::Stretch(AddPlainText(item, text).Object());
}

}  // namespace

void ZendeskArticleRender::Render(const std::string& html) {
    if (html == lastText) return;
    ClearArticleView();
    // Must follow ClearArticleView, which empties lastText. The other way round, the same article
    // would be built again at each opening.
    lastText = html;
    for (const TextBlock& block : HelpCenter::SplitIntoBlocks(html)) {
        switch (block.Role) {
            case TextBlock::Kind::Paragraph: AddPlainText(*articleRenderTargetGO, block.Text); break;
            case TextBlock::Kind::Heading: AddHeading(*articleRenderTargetGO, block.Text); break;
            case TextBlock::Kind::ListItem: AddListItem(*articleRenderTargetGO, block.Text); break;
        }
    }
}

void ZendeskArticleRenderVariant::ClearArticleView() {
    lastText.clear();
    DestroyChildren(*articleRenderTargetGO, 1);
}
