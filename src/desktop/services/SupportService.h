// Stands in for the customer-support service. Its articles ship with the game, and its tickets go to the outbox.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "desktop/Device.h"
#include "desktop/services/Reply.h"
#include "platform/ISupportService.h"

namespace Desktop {

class SupportService final : public Platform::ISupportService {
public:
    static constexpr std::string_view Section = "Support";

    struct Behaviour {
        /// For the first starts of a run, in order. Later ones succeed.
        std::vector<Reply> Starts;
        Reply Articles;
        Reply Tickets;
        Platform::SupportSettings Settings;

        BOOST_DESCRIBE_CLASS(Behaviour, (), (Starts, Articles, Tickets, Settings), (), ())
    };

    SupportService(const Device& device, Behaviour behaviour) : _device(device), _behaviour(std::move(behaviour)) {}

    Task<Platform::SupportSettings> Start(Platform::SupportAccount account, std::string locale) override;
    Task<Platform::HelpCenter> LoadHelpCenter() override;
    /// Offers the files of the device's "downloads" folder, and none of the user's own.
    Task<std::optional<std::filesystem::path>> PickFile() override;
    /// Writes a folder "ticket-N" that holds "ticket.json" and copies of the attachments.
    Task<Platform::TicketReceipt> SendTicket(Json ticket, std::vector<std::filesystem::path> attachments) override;

private:
    std::filesystem::path TicketFolder(std::int64_t id) const;

    const Device& _device;
    Behaviour _behaviour;
    std::size_t _startCount = 0;
};

}  // namespace Desktop
