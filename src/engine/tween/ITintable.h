// What a component implements so that colour and alpha tweens can reach it.
#pragma once

#include "base/Color.h"

/// Something drawn in a colour: a sprite, an image, a label.
class ITintable {
public:
    virtual Color Tint() const = 0;
    virtual void SetTint(Color tint) = 0;

protected:
    ~ITintable() = default;
};

/// Something that fades everything below it as one: a UI group.
class IFadeable {
public:
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

protected:
    ~IFadeable() = default;
};
