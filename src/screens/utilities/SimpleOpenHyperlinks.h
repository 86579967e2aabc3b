// Opens the link that is tapped in the label on its object. A link's id is its address.
#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/Label.h"
#include "platform/IUrlOpener.h"
#include "platform/Platform.h"

class SimpleOpenHyperlinks final : public Component, public PressListener {
public:
    void OnPointerClick(const PointerEvent& event) override {
        if (const auto link = text->LinkAt(event.Position)) {
            Platform::Get<Platform::IUrlOpener>().Open(text->Lines().Links()[*link].Id);
        }
    }

protected:
    void OnCreate() override { text = Object().Get<Label>(); }

private:
    Handle<Label> text;
};

/// A label finds its links through whichever camera draws it.
using HyperLinkTextCameraSpace = SimpleOpenHyperlinks;
