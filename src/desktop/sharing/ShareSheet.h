// Stands in for the system's share sheet.
#pragma once

#include "desktop/Device.h"
#include "platform/IShareSheet.h"

namespace Desktop {

class ShareSheet final : public Platform::IShareSheet {
public:
    explicit ShareSheet(const Device& device);

    void Open(const Platform::ShareRequest& request, Handler<Platform::ShareResult> onResult) override;

private:
    const Device& _device;
};

/// A desktop has no app to hand things to, so this offers to copy the text and to put the picture in the outbox, and
/// counts that as shared. From any thread; the result comes on the main thread.
void ShowShareSheet(const Device& device, const Platform::ShareRequest& request,
                    const Handler<Platform::ShareResult>& onResult = {});

}  // namespace Desktop
