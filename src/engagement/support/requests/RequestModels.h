// A ticket, in the form in which the support service takes it.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Describe.h"
#include "platform/ISupportService.h"

namespace Zendesk::Models {

struct Comment {
    std::string body;
};
BOOST_DESCRIBE_STRUCT(Comment, (), (body))

struct Requester {
    std::string name;
    std::string email;
};
BOOST_DESCRIBE_STRUCT(Requester, (), (name, email))

struct CustomField {
    std::int64_t id = 0;
    std::string value;
};
BOOST_DESCRIBE_STRUCT(CustomField, (), (id, value))

struct CreateRequest {
    std::string subject;
    Comment comment;
    Requester requester;
    std::vector<std::string> tags;
    std::vector<CustomField> custom_fields;
};
BOOST_DESCRIBE_STRUCT(CreateRequest, (), (subject, comment, requester, tags, custom_fields))

struct CreateRequestWrapper {
    CreateRequest request;
};
BOOST_DESCRIBE_STRUCT(CreateRequestWrapper, (), (request))

using Attachments = std::vector<std::filesystem::path>;

/// The receipt, or else why there is none.
struct RequestResponse {
    Platform::TicketReceipt Receipt;
    std::exception_ptr Error;
};

}  // namespace Zendesk::Models
