// Where a five-star rating leads.
#pragma once

#include <string>
#include <utility>

class IRatingLogicOfFiveStars {
public:
    virtual ~IRatingLogicOfFiveStars() = default;

    virtual void UserRatedFiveStars() = 0;
};

/// Opens the app's page in the store.
class RatingLogicFiveStarsAndroid final : public IRatingLogicOfFiveStars {
public:
    explicit RatingLogicFiveStarsAndroid(std::string bundleId) : _bundleId(std::move(bundleId)) {}

    void UserRatedFiveStars() override;

private:
    std::string _bundleId;
};
