// The phone's HTTPS: real for a request that has an address, and the journal for one that has none.
#pragma once

#include <stop_token>
#include <string>
#include <string_view>

#include "desktop/Device.h"
#include "platform/IHttpsClient.h"

namespace Desktop {

/// The setting "https.ca_file" names a file of certificates to trust besides the system's.
class HttpsClient final : public Platform::IHttpsClient {
public:
    static constexpr std::string_view Section = "Https";

    struct Behaviour {
        // The answer to a request without an address.
        int Status = 200;
        std::string Body = "{}";

        /// For a real request, from its start to the end of the answer.
        int TimeoutMilliseconds = static_cast<int>(TransferLimit.TotalMilliseconds());

        BOOST_DESCRIBE_CLASS(Behaviour, (), (Status, Body, TimeoutMilliseconds), (), ())
    };

    HttpsClient(const Device& device, Behaviour behaviour);

    Platform::HttpsResponse Post(const Platform::HttpsRequest& request) override;

private:
    Platform::HttpsResponse Transfer(const Platform::HttpsRequest& request) const;

    Journal& _journal;
    const Behaviour _behaviour;
    const std::string _caFile;
    const std::stop_token _exitToken;
};

}  // namespace Desktop
