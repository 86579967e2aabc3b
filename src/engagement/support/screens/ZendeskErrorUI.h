// Tells the player why something in support has failed, and offers another try.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "base/Errors.h"
#include "base/Handler.h"
#include "engine/ui/Label.h"

namespace Zendesk::UI {

class ZendeskErrorUI final : public Component {
public:
    /// Another try hides this screen, and then runs `onRetry` if there is one.
    void Show(const std::exception_ptr& error, Handler<> onRetry = {}) { Show(MessageOf(error), std::move(onRetry)); }
    void Show(std::string reason, Handler<> onRetry) {
        reasonText->SetText(std::move(reason));
        _onRetry = std::move(onRetry);
        Object().SetActive(true);
    }

    void Hide() const { Object().SetActive(false); }
    bool IsShown() const { return Object().IsActiveSelf(); }

    void Retry() {
        Hide();
        std::exchange(_onRetry, {})();
    }

    Handle<Label> reasonText;

private:
    Handler<> _onRetry;
};

}  // namespace Zendesk::UI
