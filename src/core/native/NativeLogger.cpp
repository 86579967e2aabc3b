#include "core/native/NativeLogger.h"

#include "core/native/Native.h"
#include "core/native/logger/NativeLoggers.h"

namespace Tessora::Modules::NativeLogger {

using TessoraCore::Utilities::Native;

std::unique_ptr<INativeLogger> NativeLoggerFactory::CreateImplementation() {
    if (Native::IsAndroid()) return std::make_unique<NativeLoggerAndroid>();
    if (Native::IsIos()) return std::make_unique<NativeLoggerIos>();
    return std::make_unique<NativeLoggerDummy>();
}

}  // namespace Tessora::Modules::NativeLogger
