// The module that keeps the queue of prompts, in memory only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "framework/distractions/IUserDistractions.h"

namespace TessoraCore::UserDistractions {

class UserDistractionsModule final : public IUserDistractions {
public:
    void EnqueueDistraction(DistractionAction action, int priority) override;
    void DequeueDistraction(const DistractionAction& action) override;
    void DistractUser() override;
    std::string LogOfDistractions() const override;

private:
    /// By priority, the highest first; of equal ones, the earlier first.
    std::multimap<std::uint32_t, DistractionAction, std::greater<>> _distractions;
};

}  // namespace TessoraCore::UserDistractions
