// The thumbnails of the theme chooser.
#pragma once

#include <span>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace EuchreGame {

/// Each kind answers to one of the two ways of setting it up.
class SelectableThumbnail : public Component {
public:
    /// The frame that marks the chosen one.
    Handle<SceneObject> selectedImage;
    Handle<Button> selectionButton;

    virtual void Setup(Sprite /*displaySprite*/, bool /*isSelected*/, Handler<> /*onClick*/) {}
    virtual void Setup(std::span<const Sprite> /*cardsToShow*/, bool /*isSelected*/, Handler<> /*onClick*/) {}

    bool GetSelected() const { return _selected; }
    void SetSelected(bool isSelected);

    /// A tap on a thumbnail that is not the chosen one bounces it, and calls back at the bottom of the bounce.
    void ButtonAction(Handler<> buttonCallback);

private:
    bool _selected = false;
};

/// One sprite, framed for its shape.
class SingleSpriteSelection final : public SelectableThumbnail {
public:
    Handle<Image> imageHolder;
    Handle<SceneObject> portraitDefinition;
    Handle<SceneObject> landscapeDefinition;

    using SelectableThumbnail::Setup;
    void Setup(Sprite displaySprite, bool isSelected, Handler<> onClick) override;

private:
    void SetupSelectionDefinition();
};

/// One sprite in each image.
class MultipleSpriteSelection final : public SelectableThumbnail {
public:
    std::vector<Handle<Image>> images;

    using SelectableThumbnail::Setup;
    /// Throws std::invalid_argument unless there are as many sprites as images.
    void Setup(std::span<const Sprite> cardsToShow, bool isSelected, Handler<> onClick) override;
};

/// The same sprite in every image.
class SingleSpriteMultipleImagesSelection final : public SelectableThumbnail {
public:
    std::vector<Handle<Image>> images;

    using SelectableThumbnail::Setup;
    void Setup(Sprite displaySprite, bool isSelected, Handler<> onClick) override;
};

}  // namespace EuchreGame
