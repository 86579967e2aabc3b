/*
 * Supplies the parts that the base form leaves open: how the page is reset, and how a contact
 * ticket and a rating ticket are put together. Both kinds first replace the current user, then
 * build a request with a body, a subject, a requester and a tag that tells them apart. The contact
 * ticket reads the name, the email and the category from the player's input, while the rating
 * ticket needs no input but its message. The name and email last used are kept in the preferences
 * and fill the next form.
 */
#include "engagement/support/form/ZendeskSupportUIVariant.h"

#include <utility>

#include <fmt/format.h>

#include "base/text/Strings.h"
#include "engagement/support/ZenDeskManager.h"
#include "engine/storage/PreferenceStore.h"
#include "framework/modules/Services.h"

namespace Zendesk::UI {

using Tessora::Modules::ZenDeskSDK::ZenDeskModule::Scripts::ZenDeskManager;
using TessoraCore::Services;
using TessoraCore::CoreConfigurations::CoreConfiguration;

namespace {

constexpr std::int64_t CategoryFieldId = 11600198080285;
// A position in the dropdown, counted from 0, so 1 is "Game, Report a problem".
constexpr int DefaultCategory = 1;

void Reset(const FormField& field, std::string_view text) {
    field.Container->SetActive(true);
    field.Input->SetText(text);
    // Clears the error mark that a failed check may have left from the last time the form was
    // open.
    field.ShowValidity(true);
}

}  // namespace

void ZendeskSupportUIVariant::SendAppRatingRequest(const std::string& message, Handler<bool> onFiled) {
    // Does not set an awaited number, so the response goes to `onFiled` and leaves the contact
    // form's page as it is.
    SendRequest(CreateRequestWrapperForRatingFakePopup(message), std::move(onFiled));
}

Models::CreateRequest ZendeskSupportUIVariant::CreateRequest(std::string message, std::string subject) {
    return {.subject = std::move(subject), .comment = {std::move(message)}};
}

void ZendeskSupportUIVariant::InitCreateRequestPanel() {
    // Needed because a successful send leaves the inputs locked.
    SetInputsUsable(true);
    feedbackToast->Object().SetActive(false);
    feedbackPanel->SetActive(false);
    Reset(messageField, "");
    Reset(emailField, PreferenceStore::GetString(EmailKey));
    Reset(nameField, PreferenceStore::GetString(NameKey));
    categoryDropdown->SetValue(DefaultCategory);
    AddCustomFieldsUi();
}

Models::CreateRequestWrapper ZendeskSupportUIVariant::CreateRequestWrapperObject(
    const std::string& userName, const std::string& email, const std::string& message,
    const std::vector<Models::CustomField>& /*customFields*/) {
    // Stored before the request goes out, so the player's details are remembered even if sending
    // fails.
    PreferenceStore::SetString(NameKey, userName);
    PreferenceStore::SetString(EmailKey, email);
    const Models::Requester user{.name = userName, .email = email};
    // The auth handler and the request's requester get the same user, so that the two agree.
    BecomeNewUser(user);

    // A position outside the options throws, which Send reports as a failed request.
    const std::string& category = categoryDropdown->Options().at(categoryDropdown->Value());
    Models::CreateRequest request =
        CreateRequest(fmt::format("{} \n \nCategory: {}\n{}", message, category, ZenDeskManager::GetZenDeskBody()),
                      ZenDeskManager::GetZendeskSubject());
    request.requester = user;
    // The field takes a tag-like form of the category: "Game, Report a problem" becomes
    // "game__report_a_problem", with two underscores where the comma and the space stood.
    request.custom_fields = {{CategoryFieldId, ToLower(Replace(Replace(category, " ", "_"), ",", "_"))}};
    request.tags.emplace_back("ticket_type_contact_us");
    return {std::move(request)};
}

Models::CreateRequestWrapper ZendeskSupportUIVariant::CreateRequestWrapperForRatingFakePopup(
    const std::string& message) {
    // The address names the game: nobody is asked for theirs.
    const std::string game = ToLower(Services::Configurations()->Get<CoreConfiguration>().GameShortCode);
    // The one argument is used twice: a short code of "ABC" puts "abc" on both sides of the at
    // sign.
    const Models::Requester user{.name = "App Rating User", .email = fmt::format("{0}@{0}.com", game)};
    BecomeNewUser(user);

    Models::CreateRequest request = CreateRequest(message, ZenDeskManager::GetZendeskSubjectForAppRating());
    request.tags.emplace_back("ticket_type_app_rating");
    request.requester = user;
    return {std::move(request)};
}

// Changes only who is held in the auth handler; the stored name and email are left alone.
void ZendeskSupportUIVariant::BecomeNewUser(const Models::Requester& user) const {
    zendeskMain->AuthHandler().DeleteUserInfo();
    zendeskMain->SetAnonymousIdentity(user.email, user.name);
}

}  // namespace Zendesk::UI
