// A crash reporter that keeps the lines that it is told, for a test to read.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ICrashReporter.h"

struct FakeCrashReporter final : Platform::ICrashReporter {
    bool IsCollectionEnabled() const override { return true; }
    void SetCollectionEnabled(bool) override {}
    void SetUserId(std::string_view) override {}
    void SetCustomKey(std::string_view, std::string_view) override {}
    void Log(std::string_view message) override { Lines.emplace_back(message); }
    void LogException(const std::exception_ptr&) override {}

    std::vector<std::string> Lines;
};
