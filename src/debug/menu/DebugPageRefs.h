// The view of one developer page.
#pragma once

#include <string>
#include <vector>

#include "debug/menu/PageRefresh.h"
#include "engine/ui/controls/ScrollView.h"

namespace TessoraCore::DebugSystem::Pages {

struct DebugPageRefs final : Component {
    Handle<SceneObject> RootObject;
    /// A column.
    Handle<SceneObject> PageContent;
    Handle<::ScrollView> ScrollView;
    Handle<Pages::PullToRefresh> PullToRefresh;
    Handle<Pages::ClickToRefresh> ClickToRefresh;
    Handle<Pages::RefreshTimeBar> RefreshTimeBar;
    /// The remote settings that the page's row in the catalogue asks to show.
    std::vector<std::string> RcViewKeys;
};

}  // namespace TessoraCore::DebugSystem::Pages
