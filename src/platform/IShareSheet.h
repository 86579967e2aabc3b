// The system's sheet that hands a text, and perhaps a picture, to another app.
#pragma once

#include <optional>
#include <string>

#include "base/Describe.h"
#include "base/Handler.h"

namespace Platform {

struct SharedPicture {
    /// What the other app sees it as: "Image.png".
    std::string FileName;
    std::string Png;
};

struct ShareRequest {
    std::string Title;
    std::string Subject;
    std::string Text;
    std::optional<SharedPicture> Picture;
    /// The one app to offer; empty offers all.
    std::string TargetPackage;
};

enum class ShareResult { Unknown, Shared, NotShared };
BOOST_DESCRIBE_ENUM(ShareResult, Unknown, Shared, NotShared)

/// Main thread only.
class IShareSheet {
public:
    virtual ~IShareSheet() = default;

    /// Reports once, when the sheet has closed.
    virtual void Open(const ShareRequest& request, Handler<ShareResult> onResult) = 0;
};

}  // namespace Platform
