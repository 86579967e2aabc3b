// Reading a record that the app can do without. Include it from source files only.
#pragma once

#include <exception>
#include <string_view>

#include "base/Errors.h"
#include "base/Log.h"
#include "core/storage/DataCache.h"
#include "framework/bus/MediatorExtensions.h"

namespace TessoraCore::Storage {

/// The data cache's record, or an empty one when the key is missing. So too for a damaged record, which is logged and
/// reported as a handled error.
template <class T>
T LoadOrEmpty(Mediator::IMediator& mediator, std::string_view key) {
    try {
        return ::DataCache::LoadData<T>(key).value_or(T());
    } catch (const FormatError& error) {
        Log::Error("The stored \"{}\" is unreadable: {}", key, error.what());
        Mediator::MediatorExtensions::LogException(mediator, std::current_exception());
        return T();
    }
}

}  // namespace TessoraCore::Storage
