#include "analytics/group/client/GlobalParameters.h"

#include "analytics/group/core/Json.h"

namespace Farrowby {

std::string GlobalParameters::Serialize() const {
    Json parameters = CustomGlobalParameters ? CustomGlobalParameters->ToDictionary() : Json::object();
    parameters["user_id"] = UserId ? Json(*UserId) : Json();
    parameters["session_id"] = SessionId ? Json(*SessionId) : Json();
    return Core::Json::Serialize(parameters);
}

}  // namespace Farrowby
