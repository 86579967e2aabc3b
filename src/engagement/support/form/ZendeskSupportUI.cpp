/*
 * Takes a request from the filled form to its response. Send checks the fields, locks the form,
 * has the derived class build the request and passes it to the provider; the response comes back
 * through CreateRequestCallback, and EndSending unlocks the form or shows the confirmation.
 * Requests are numbered, because rating feedback goes out through the same SendRequest and a
 * response may arrive after the page has closed. Only the response whose number is awaited changes
 * the page.
 */
#include "engagement/support/form/ZendeskSupportUI.h"

#include <algorithm>
#include <iterator>

#include "base/Log.h"
#include "base/text/Strings.h"
#include "engagement/support/screens/SupportParts.h"
#include "engagement/support/screens/ZendeskErrorUI.h"
#include "platform/Platform.h"

namespace Zendesk::UI {

namespace {

constexpr std::size_t MostAttachments = 5;
constexpr double ToastSeconds = 4;

}  // namespace

void ZendeskSupportUI::SubmitNewRequest(std::string_view message) {
    zendeskUI->ShowPage(Object());
    InitCreateRequestPanel();
    // Follows the panel's reset, which empties this field.
    messageField.Input->SetText(message);
    scrollView->SetVerticalPosition(1);
}

void ZendeskSupportUI::Send() {
    if (!Validate()) return;
    zendeskUI->StartLoading();
    SetInputsUsable(false);
    // Foretells the number that SendRequest will give: after 2 requests this awaits 3. It is set
    // first, so that a response arriving during the call is already recognised.
    _awaitedRequest = _requestCount + 1;
    try {
        SendRequest(CreateRequestWrapperObject(Trim(nameField.Input->Text()), Trim(emailField.Input->Text()),
                                               messageField.Input->Text(), CustomFieldValues()));
    } catch (const std::exception&) {
        // A request that cannot be built or handed over ends like a failed one; otherwise the
        // loading state and the locked inputs would remain.
        EndSending({.Error = std::current_exception()});
    }
}

void ZendeskSupportUI::AddCustomFieldsUi() {
    DestroyChildren(*customFieldsContainer);
    // These handles point at the inputs just destroyed, so they go with them.
    _customInputs.clear();
    for (const Platform::SupportFormField& field : zendeskMain->Settings().CustomFields) {
        _customInputs.emplace_back(field.Id, Kit::AddTextField(*customFieldsContainer, field.Title));
    }
    customFieldsContainer->SetActive(!_customInputs.empty());
}

void ZendeskSupportUI::SetInputsUsable(bool isUsable) const {
    // Hidden controls are included, so that none is left in the wrong state when it is shown
    // later.
    for (Control* control : scrollView->Content->FindAllBelow<Control>(Inactive::Include)) {
        control->SetInteractable(isUsable);
    }
}

void ZendeskSupportUI::SendRequest(Models::CreateRequestWrapper wrapper, Handler<bool> onFiled) {
    const Providers::ZendeskSupportProvider& provider = zendeskMain->SupportProvider();
    std::ranges::move(provider.AddIdentifierCustomFields(), std::back_inserter(wrapper.request.custom_fields));
    // Each response handler keeps its own number, so later requests do not change which one it
    // answers for.
    const auto onResponse = [this, number = ++_requestCount,
                             onFiled = std::move(onFiled)](const Models::RequestResponse& response) {
        CreateRequestCallback(number, response);
        onFiled(!response.Error);
    };
    provider.CreateRequest({this, onResponse}, std::move(wrapper), attachments->Paths());
}

void ZendeskSupportUI::OnDisable() {
    // With nothing awaited, a late response is still logged if it failed and still reaches
    // `onFiled`, but leaves the page alone.
    _awaitedRequest.reset();
    // The form is added to its page before the layout gives it a list, so there may be none yet.
    if (attachments) attachments->Clear();
}

bool ZendeskSupportUI::Validate() const {
    const std::pair<const FormField&, bool> checks[] = {
        {nameField, !IsBlank(nameField.Input->Text())},
        {emailField, LooksLikeEmail(Trim(emailField.Input->Text()))},
        {messageField, !IsBlank(messageField.Input->Text())},
    };
    // Marks every field before looking for the first bad one, so that the player sees all the
    // mistakes at once.
    for (const auto& [field, isValid] : checks) field.ShowValidity(isValid);

    const auto* firstInvalid = std::ranges::find_if(checks, [](const auto& check) { return !check.second; });
    if (firstInvalid == std::end(checks)) return true;
    // The checks stand in page order, so this is the topmost invalid field.
    scrollView->Reveal(*firstInvalid->first.Container);
    return false;
}

std::vector<Models::CustomField> ZendeskSupportUI::CustomFieldValues() const {
    std::vector<Models::CustomField> values;
    for (const auto& [id, input] : _customInputs) values.push_back({id, input->Text()});
    return values;
}

void ZendeskSupportUI::CreateRequestCallback(int requestNumber, const Models::RequestResponse& response) {
    if (response.Error) Log::Warning("A support request was not sent: {}", MessageOf(response.Error));
    // If request 3 is awaited, a response to 2 stops at the log. An empty value equals no number.
    if (_awaitedRequest == requestNumber) EndSending(response);
}

void ZendeskSupportUI::EndSending(const Models::RequestResponse& response) {
    _awaitedRequest.reset();
    zendeskUI->FinishLoading();
    if (response.Error) {
        // The texts and attachments are kept, so the player can simply send again. After a success
        // the inputs stay locked until the form is next opened.
        SetInputsUsable(true);
        return zendeskUI->zendeskErrorUI->Show(response.Error);
    }
    attachments->Clear();
    feedbackText->SetText(response.Receipt.Confirmation);
    feedbackPanel->SetActive(true);
}

Task<> ZendeskSupportUI::PickAttachment() {
    // Checked before the picker opens: with 4 files a fifth can be picked, with 5 the toast
    // appears instead.
    if (attachments->Paths().size() >= MostAttachments) {
        // An earlier toast still running would hide the new one when its own time ran out.
        _toast.Stop();
        _toast = StartRoutine(ShowToast(Localized("ts_support_attachments_full")));
    } else if (const auto file = co_await Platform::Get<Platform::ISupportService>().PickFile()) {
        attachments->Add(*file);
    }
}

Task<> ZendeskSupportUI::ShowToast(std::string text) {
    feedbackToast->SetText(std::move(text));
    feedbackToast->Object().SetActive(true);
    co_await WaitRealSeconds(ToastSeconds);
    feedbackToast->Object().SetActive(false);
}

}  // namespace Zendesk::UI
