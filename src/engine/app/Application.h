// What the app knows of itself and of the system that runs it.
#pragma once

#include <filesystem>
#include <stop_token>
#include <string>

#include "base/Describe.h"
#include "base/Event.h"

enum class RuntimePlatform { Android, IPhone, Other };
BOOST_DESCRIBE_ENUM(RuntimePlatform, Android, IPhone, Other)

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
BOOST_DESCRIBE_ENUM(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork)

enum class MemoryUsage { Unknown, Low, Medium, High, Critical };
BOOST_DESCRIBE_ENUM(MemoryUsage, Unknown, Low, Medium, High, Critical)

/// Fixed for the whole run, so readable from any thread.
struct AppFacts {
    std::string ProductName = "Euchre";
    std::string CompanyName = "Tessora";
    std::string Identifier = "com.example.euchre";
    std::string Version = "1.0.0";
    RuntimePlatform Platform = RuntimePlatform::Android;
    bool IsEditor = false;
    bool IsDebugBuild = false;

    std::filesystem::path AssetsPath;
    /// The app's own folders, and the file of its preferences. With no file they are kept in memory only.
    std::filesystem::path PersistentDataPath;
    std::filesystem::path CachePath;
    std::filesystem::path PreferencesPath;
};

/// Fixed for the whole run, so readable from any thread.
struct DeviceFacts {
    std::string Id;
    std::string Model;
    std::string OperatingSystem;
    /// Two lower-case letters.
    std::string Language = "en";
    int MemoryMegabytes = 4096;
    int ProcessorCount = 8;
    std::string ProcessorType = "ARM64";
};

/// Components get the first three through their hooks, before these are raised.
struct AppEvents {
    Event<bool> FocusChanged;
    Event<bool> PauseChanged;
    Event<> Quitting;
    Event<> LowMemory;
    Event<MemoryUsage> MemoryUsageChanged;
    /// Threads, scenes and tasks have ended: the moment to free long-lived services, before the last save.
    Event<> Stopped;
};

class Application {
public:
    static const AppFacts& Facts();
    static const DeviceFacts& Device();
    static AppEvents& Events();

    /// Cancelled when the engine begins to stop.
    static std::stop_token ExitToken();
    /// Asks to quit once this frame is over.
    static void Quit();
    static bool IsQuitRequested();

    static bool HasFocus();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static NetworkReachability Reachability();
    /// For the device to call.
    static void SetReachability(NetworkReachability reachability);

private:
    friend class Engine;

    static void Describe(AppFacts facts, DeviceFacts device);
    static void SetFocus(bool hasFocus);
    static void CancelExitToken();
};
