// The outside service behind customer support: its account, its articles and its tickets.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/Describe.h"
#include "base/json/Json.h"
#include "engine/tasks/Task.h"

namespace Platform {

/// Never log it.
struct SupportAccount {
    std::string Url;
    std::string AppId;
    std::string ClientId;
};

struct SupportFormField {
    std::int64_t Id = 0;
    std::string Title;
};
BOOST_DESCRIBE_STRUCT(SupportFormField, (), (Id, Title))

/// What the account has set up for the contact form.
struct SupportSettings {
    std::vector<std::string> Tags;
    std::vector<SupportFormField> CustomFields;
    std::uint64_t MaxAttachmentBytes = 20'000'000;
};
BOOST_DESCRIBE_STRUCT(SupportSettings, (), (Tags, CustomFields, MaxAttachmentBytes))

/// Names, titles and bodies are HTML.
struct HelpCenter {
    struct Category {
        std::int64_t id = 0;
        std::string name;

        BOOST_DESCRIBE_CLASS(Category, (), (id, name), (), ())
    };

    struct Section {
        std::int64_t id = 0;
        std::int64_t category_id = 0;
        std::string name;

        BOOST_DESCRIBE_CLASS(Section, (), (id, category_id, name), (), ())
    };

    struct Article {
        std::int64_t section_id = 0;
        std::string title;
        std::string body;

        BOOST_DESCRIBE_CLASS(Article, (), (section_id, title, body), (), ())
    };

    std::vector<Category> categories;
    std::vector<Section> sections;
    std::vector<Article> articles;
};
BOOST_DESCRIBE_STRUCT(HelpCenter, (), (categories, sections, articles))

struct TicketReceipt {
    std::int64_t Id = 0;
    /// Tells the player what has become of the ticket.
    std::string Confirmation;
};

/// Main thread only. A request that fails ends its task with an error whose text a player can read.
class ISupportService {
public:
    virtual ~ISupportService() = default;

    virtual Task<SupportSettings> Start(SupportAccount account, std::string locale) = 0;
    virtual Task<HelpCenter> LoadHelpCenter() = 0;
    /// Lets the player choose a file to attach. Nothing when they decline.
    virtual Task<std::optional<std::filesystem::path>> PickFile() = 0;
    virtual Task<TicketReceipt> SendTicket(Json ticket, std::vector<std::filesystem::path> attachments) = 0;
};

}  // namespace Platform
