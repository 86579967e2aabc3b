// The contact form: checks what the player has written, and sends it with its attachments.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engagement/support/ZendeskMain.h"
#include "engagement/support/form/AttachmentList.h"
#include "engagement/support/form/FormField.h"
#include "engagement/support/screens/ZendeskUI.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollView.h"

namespace Zendesk::UI {

/// Its object is the form's page. The attachments are forgotten once they are sent, and when the page closes.
class ZendeskSupportUI : public Component {
public:
    /// Opens a fresh form, with a message to begin from.
    void SubmitNewRequest(std::string_view message);

    void Send();
    void AddAttachment() { StartRoutine(PickAttachment()); }

    Handle<ZendeskUI> zendeskUI;
    Handle<ZendeskMain> zendeskMain;
    Handle<ScrollView> scrollView;
    FormField nameField;
    FormField emailField;
    FormField messageField;
    Handle<Dropdown> categoryDropdown;
    Handle<SceneObject> customFieldsContainer;
    Handle<AttachmentList> attachments;
    /// A passing remark, such as that no more files can be attached.
    Handle<Label> feedbackToast;
    /// Takes the place of a form that has been sent.
    Handle<SceneObject> feedbackPanel;
    Handle<Label> feedbackText;

protected:
    virtual void InitCreateRequestPanel() = 0;
    virtual Models::CreateRequestWrapper CreateRequestWrapperObject(
        const std::string& userName, const std::string& email, const std::string& message,
        const std::vector<Models::CustomField>& customFields) = 0;
    virtual Models::CreateRequestWrapper CreateRequestWrapperForRatingFakePopup(const std::string& message) = 0;

    /// An input for each field that the account asks for.
    void AddCustomFieldsUi();
    void SetInputsUsable(bool isUsable) const;

    /// Appends the identifier fields, and sends the request with the present attachments. `onFiled` learns whether
    /// the ticket was made.
    void SendRequest(Models::CreateRequestWrapper wrapper, Handler<bool> onFiled = {});

private:
    void OnDisable() override;

    bool Validate() const;
    std::vector<Models::CustomField> CustomFieldValues() const;
    /// Only the form that is still waiting for this response reacts to it.
    void CreateRequestCallback(int requestNumber, const Models::RequestResponse& response);
    void EndSending(const Models::RequestResponse& response);

    Task<> PickAttachment();
    Task<> ShowToast(std::string text);

    std::vector<std::pair<std::int64_t, Handle<TextInput>>> _customInputs;
    int _requestCount = 0;
    std::optional<int> _awaitedRequest;
    TaskHandle _toast;
};

}  // namespace Zendesk::UI
