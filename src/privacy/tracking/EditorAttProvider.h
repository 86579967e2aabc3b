// Simulates the system's prompt inside the development environment.
#pragma once

#include <string_view>

#include "base/Describe.h"
#include "base/Handle.h"
#include "base/TypeId.h"
#include "privacy/tracking/EditorAttPopupView.h"
#include "privacy/tracking/IAttProvider.h"

namespace Tessora::Modules::ATT::Providers {

/// Remembers only that it has asked: in later runs tracking counts as accepted, whichever answer was given.
class EditorAttProvider final : public IAttProvider, public Trackable {
public:
    static constexpr std::string_view EditorAttPopupPath = "EditorAttPopupCanvas";
    static constexpr std::string_view PrefsKey = "EditorAttProvider";

    struct Data {
        bool WasAttShown = false;

        BOOST_DESCRIBE_CLASS(Data, (), (WasAttShown), (), ())
    };

    bool IsAttAnswered() const override { return !DoesHandleAtt() || _data.WasAttShown; }
    bool DoesHandleAtt() const override;
    bool IsAttAccepted() const override;
    std::string_view Name() const override { return TypeName<EditorAttProvider>(); }
    std::string Version() const override { return "EditorAttProvider"; }

    void Initialize() override;
    bool ShowAttPopup() override;

private:
    void OnPopupClosed(bool attAccepted);

    Data _data;
    Handle<EditorAttPopupView> _editorAttPopupView;
};

}  // namespace Tessora::Modules::ATT::Providers
