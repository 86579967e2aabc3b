/*
 * Opens native notices, a question and an input dialog, and keeps the last recorded answer for the
 * page to show. The test of five notices is a chain: StartNotices resets the totals, ShowNotice
 * opens one popup, and the answer to it opens the next. NoticesStatus then judges the run by the
 * number of answers and their sum.
 */
#include "debug/pages/core/NativePopupsDebugPage.h"

#include <utility>

#include "base/text/Format.h"
#include "core/native/NativePopups.h"
#include "core/utilities/text/ColorUtilities.h"

namespace TessoraCore::DebugSystem::Pages {
namespace {

using namespace TessoraCore::Utilities::ColorUtilities;
using Popups::NativePopups;

constexpr int NoticeCount = 5;
// 1 + 10 + 100 + 1000 + 10000, one power of ten for each of the five notices.
constexpr int SumOfAllNotices = 11111;

}  // namespace

void NativePopupsDebugPage::BuildPage() {
    AddText("Last Response", [this] { return _response; });
    AddText("Test 5 Popups", [this] { return NoticesStatus(); });
    AddButton("Notify", [this] {
        NativePopups::Notify("Notify Title", "Notify Message Notify Message Notify Message Notify Message", "OK",
                             Respond("Notify OK"));
    });
    AddButton("Question", [this] {
        NativePopups::Question("Question Title", "Question Message Question Message Question Message Question Message",
                               "YES", Respond("Question YES"), "NO", Respond("Question NO"));
    });
    AddButton("Test 5 Notices", {this, &NativePopupsDebugPage::StartNotices});
    AddButton("Test Input", [] {
        // The typed text is shown in a notice of its own and does not touch the last response.
        const auto echo = [](const std::string& text) { NativePopups::Notify("You entered: " + text); };
        NativePopups::Input("Input Title", "Input Message Input Message Input Message", "Input hint", "OK", echo,
                            "Cancel");
    });
}

Handler<> NativePopupsDebugPage::Respond(std::string response) {
    return {this, [this, response = std::move(response)] { _response = response; }};
}

void NativePopupsDebugPage::StartNotices() {
    // Zero also ends the Not Started state, which a negative sum marks.
    _noticesResponseSum = 0;
    _noticesResponseCount = 0;
    ShowNotice(1, 1);
}

void NativePopupsDebugPage::ShowNotice(int number, int digit) {
    const std::string name = Format("Notify {0}", number);
    const auto onAnswer = [=, this] {
        _response = name + " OK";
        _noticesResponseSum += digit;
        ++_noticesResponseCount;
        // Number and digit advance together, so notice 3 carries 100. The fifth answer opens
        // nothing more.
        if (number < NoticeCount) ShowNotice(number + 1, digit * 10);
    };
    NativePopups::Notify(name + " Title", name + " Message", "OK", {this, onAnswer});
}

std::string NativePopupsDebugPage::NoticesStatus() const {
    if (_noticesResponseSum < 0) return "Not Started";
    if (_noticesResponseCount < NoticeCount) {
        return ToGray(Format("Responses <b>{0}</b> / 5\nSum <b>{1}</b>", ToWhite(ToText(_noticesResponseCount)),
                             ToWhite(ToText(_noticesResponseSum))));
    }
    // Five answers alone do not prove success: if the first notice answered twice, two chains
    // would run, and the sum could be 1 + 1 + 10 + 10 + 100 = 122.
    if (_noticesResponseSum == SumOfAllNotices) return Format("<b>{0}</b>", ToGreen("SUCCESS"));
    return Format("<b>{0}</b>{1}", ToRed("FAILURE"), ToGray("\nSum " + ToText(_noticesResponseSum)));
}

}  // namespace TessoraCore::DebugSystem::Pages
