// The plug-in that, on iOS, posts straight into a social app.
#pragma once

#include <string>

#include "base/Describe.h"
#include "base/Handler.h"

namespace Platform {

enum class SocialApp { Instagram, Messenger, Twitter, WhatsApp };
BOOST_DESCRIBE_ENUM(SocialApp, Instagram, Messenger, Twitter, WhatsApp)

/// Has whichever parts are not empty.
struct SocialPost {
    std::string Text;
    std::string ImagePath;
    std::string ImageBase64;
    std::string GifUrl;
};

enum class PostOutcome { Successful, Canceled, Failed };

/// Main thread only.
class ISocialPosts {
public:
    virtual ~ISocialPosts() = default;

    /// Hears how each later post to that app ends. Replaces any earlier listener.
    virtual void Listen(SocialApp app, Handler<PostOutcome> listener) = 0;
    virtual void Post(SocialApp app, const SocialPost& post) = 0;
};

}  // namespace Platform
