/*
 * Chooses the sharing implementation for the running platform. In the editor and on unsupported
 * platforms it is an object that leaves each app at the interface's null.
 */
#include "engagement/sharing/apps/NativeSharing.h"

#include "core/native/Native.h"
#include "engagement/sharing/apps/NativeSharingAndroid.h"
#include "engagement/sharing/apps/NativeSharingIos.h"

namespace Tessora::Modules::NativeSharing {

using Interfaces::INativeSharing;
using TessoraCore::Utilities::Native;

namespace {

class NativeSharingEditor final : public INativeSharing {};
class NativeSharingDummy final : public INativeSharing {};

}  // namespace

std::unique_ptr<INativeSharing> NativeSharingFactory::CreateImplementation() {
    // Tested first, so the editor wins even if a platform test would hold there too.
    if (Native::IsEditor()) return std::make_unique<NativeSharingEditor>();
    if (Native::IsAndroid()) return CreateNativeSharingAndroid();
    if (Native::IsIos()) return CreateNativeSharingIos();
    return std::make_unique<NativeSharingDummy>();
}

}  // namespace Tessora::Modules::NativeSharing
