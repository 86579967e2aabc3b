// What is sent when the player shares the app.
#pragma once

#include <string>
#include <vector>

#include "base/Describe.h"
#include "framework/configuration/AConfigurationScriptable.h"

namespace TessoraCore::Share {

struct ShareConfiguration : Configuration::AConfigurationScriptable {
    std::string ShareUrl;
    std::string ShareImage;  ///< A sprite's name.

    // Localization keys. One of the messages is picked at random.
    std::string SharePopupTitle = "Share Via";
    std::string ShareSubject;
    std::vector<std::string> ShareMessages;
};
BOOST_DESCRIBE_STRUCT(ShareConfiguration, (Configuration::AConfigurationScriptable),
                      (ShareUrl, ShareImage, SharePopupTitle, ShareSubject, ShareMessages))

}  // namespace TessoraCore::Share
