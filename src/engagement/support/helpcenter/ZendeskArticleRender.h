// Sets the body of an article as a column of texts.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class ZendeskArticleRender : public Component {
public:
    /// Does nothing when that text is already shown.
    void Render(const std::string& html);
    virtual void ClearArticleView() = 0;

    Handle<SceneObject> articleRenderTargetGO;

protected:
    std::string lastText;
};

/// Keeps the column's first child, which is the article's title.
class ZendeskArticleRenderVariant final : public ZendeskArticleRender {
public:
    void ClearArticleView() override;
};
