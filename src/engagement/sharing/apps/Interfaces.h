// The kinds of sharing, and which of them each social app supports.
#pragma once

#include <stdexcept>
#include <string>

#include "base/Handler.h"
#include "engine/graphics/Texture.h"

namespace Tessora::Modules::NativeSharing::Interfaces {

/// Thrown for a kind of sharing that the app lacks on this platform.
class NotImplemented : public std::logic_error {
public:
    explicit NotImplemented(const char* message = "") : logic_error(message) {}
};

class IMessageSharing {
public:
    virtual ~IMessageSharing() = default;

    /// Not every app reports an outcome.
    virtual void ShareMessage(const std::string& message, Handler<> onSuccess, Handler<> onCancel,
                              Handler<> onFailure) = 0;
};

class IImageSharing {
public:
    virtual ~IImageSharing() = default;

    virtual void ShareImage(const std::string& imagePath) = 0;
};

class IImageWithMessageSharing {
public:
    virtual ~IImageWithMessageSharing() = default;

    virtual void ShareImage(const std::string& imagePath, const std::string& message) = 0;
};

class IVideoSharing {
public:
    virtual ~IVideoSharing() = default;

    virtual void ShareVideo(const std::string& videoPath) = 0;
};

class IUrlSharing {
public:
    virtual ~IUrlSharing() = default;

    virtual void ShareUrl(const std::string& url) = 0;
};

/// `onSuccess` gets the post's id and `onError` the error's text. The callbacks run on a thread of the Java side.
class IFacebookSharing {
public:
    using TextHandler = Handler<const std::string&>;

    virtual ~IFacebookSharing() = default;

    virtual void ShareLink(const std::string& url, TextHandler onSuccess, Handler<> onCancel, TextHandler onError) = 0;
    virtual void ShareImage(const Texture& texture, TextHandler onSuccess, Handler<> onCancel, TextHandler onError) = 0;
    virtual void ShareVideo(const std::string& videoPath, TextHandler onSuccess, Handler<> onCancel,
                            TextHandler onError) = 0;
};

class IMultimediaSharing : public IMessageSharing, public IImageSharing, public IImageWithMessageSharing {
public:
    using IImageSharing::ShareImage;
    using IImageWithMessageSharing::ShareImage;
};

class IWhatsAppSharing : public IMessageSharing, public IImageSharing {};

class IInstagramSharing : public IImageWithMessageSharing, public IVideoSharing {};

/// An app that the platform cannot reach is null.
class INativeSharing {
public:
    virtual ~INativeSharing() = default;

    virtual IFacebookSharing* Facebook() { return nullptr; }
    virtual IMultimediaSharing* Twitter() { return nullptr; }
    virtual IWhatsAppSharing* WhatsApp() { return nullptr; }
    virtual IInstagramSharing* Instagram() { return nullptr; }
    virtual IMultimediaSharing* Messenger() { return nullptr; }
};

}  // namespace Tessora::Modules::NativeSharing::Interfaces
