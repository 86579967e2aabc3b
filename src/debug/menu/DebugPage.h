// Makes a row of the page catalogue:
//
//     DebugPage<AdsDebugPage>().DependsOn<Ads>().Order(2).RcView("AdsConfig")
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Color.h"
#include "base/TypeId.h"
#include "debug/menu/DebugMenuPage.h"
#include "framework/modules/ConstructorParameters.h"

namespace TessoraCore::DebugSystem {

struct DebugPageDeclaration {
    TypeId Type;
    std::vector<TypeId> Parameters;
    std::unique_ptr<Pages::DebugMenuPage> (*Create)(std::span<void* const> arguments) = nullptr;

    /// The class's own `Title`; empty when it declares none.
    std::string Title;
    std::optional<TypeId> TargetType;
    int Order = std::numeric_limits<int>::max();
    Color TabColor;
    bool IsProduction = false;
    std::vector<std::string> RcViewKeys;
};

using DebugPageCatalogue = std::vector<DebugPageDeclaration>;

/// Unless told otherwise: on test devices only, last among the tabs, by its class's name. A page class names its tab
/// with a `static constexpr std::string_view Title`, which is known even where the page cannot be made.
template <class T>
class DebugPage {
public:
    DebugPage() {
        Takes(Initialization::ConstructorParameters<T>());
        if constexpr (requires { T::Title; }) _declaration.Title = T::Title;
    }

    /// The page exists only where the app has that module. A type that is no module's class fails the building of the
    /// pages.
    template <class Module>
    DebugPage& DependsOn() {
        static_assert(!std::is_abstract_v<Module>, "A page depends on a module's class, not on an interface.");
        _declaration.TargetType = TypeId::Of<Module>();
        return *this;
    }

    DebugPage& Order(int order) {
        _declaration.Order = order;
        return *this;
    }

    DebugPage& TabColor(Color color) {
        _declaration.TabColor = color;
        return *this;
    }

    /// On every device.
    DebugPage& Production() {
        _declaration.IsProduction = true;
        return *this;
    }

    /// A remote setting for `DebugMenuPage::BuildPage` to show.
    DebugPage& RcView(std::string_view key) {
        _declaration.RcViewKeys.emplace_back(key);
        return *this;
    }

    operator DebugPageDeclaration() const { return _declaration; }

private:
    template <class... Parameters>
    void Takes(Initialization::TypeList<Parameters...>) {
        _declaration.Parameters = {TypeId::Of<Parameters>()...};
        _declaration.Create = [](std::span<void* const> arguments) -> std::unique_ptr<Pages::DebugMenuPage> {
            return Initialization::ConstructFrom<T, Parameters...>(arguments);
        };
    }

    DebugPageDeclaration _declaration{.Type = TypeId::Of<T>()};
};

}  // namespace TessoraCore::DebugSystem
