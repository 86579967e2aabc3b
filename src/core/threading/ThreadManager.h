// The dispatcher through which native callbacks get back to the main thread.
#pragma once

#include <thread>

#include "core/threading/IThreadManager.h"

namespace TessoraCore::Utilities::Threading {

class ThreadManagerUpdater;

class ThreadManager {
public:
    static IThreadManager& Instance();

    static void SetMainThread(std::thread::id mainThreadId);
    static void Initialize(ThreadManagerUpdater& frameUpdatable, bool queueMainThreadCalls = true);
};

/// The two start-up hooks. Between them, calls from the main thread run at once and others wait.
class ThreadManagerStartup {
public:
    static void InitializeAfterCodeLoaded();
    static void InitializeAfterSceneLoad();
};

}  // namespace TessoraCore::Utilities::Threading
