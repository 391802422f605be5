#pragma once

#include <string>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"

namespace vorlApp::core::actions {

// The account's logins, its settings, support and the refresh of every model. All POST, all
// answered without payload; the fields follow "action" in the order given.

// "addCredentials": "email", an e-mail login for the account.
class AddCredentials final : public AbstractUpdate<DefaultResult> {
public:
    explicit AddCredentials(const std::string& email);
};

// "addCredentialsFacebook": "facebookToken", the access token of the Facebook login to tie to the
// account.
class AddCredentialsFacebook final : public AbstractUpdate<DefaultResult> {
public:
    explicit AddCredentialsFacebook(const std::string& facebookToken);
};

// "addDeviceWithFacebook": "facebookToken"; signs this device into the account tied to that login.
class AddDeviceWithFacebook final : public AbstractUpdate<DefaultResult> {
public:
    explicit AddDeviceWithFacebook(const std::string& facebookToken);
};

// "addDeviceWithPin": "pin", the PIN the server mailed; signs this device into its account.
class AddDeviceWithPin final : public AbstractUpdate<DefaultResult> {
public:
    explicit AddDeviceWithPin(const std::string& pin);
};

// "createCredentials": "email", "password".
class CreateCredentials final : public AbstractUpdate<DefaultResult> {
public:
    CreateCredentials(const std::string& email, const std::string& password);
};

// "deleteUser": deletes the account.
class DeleteUser final : public AbstractUpdate<DefaultResult> {
public:
    DeleteUser();
};

// "logoutUser". Its success ends the application, after the answer's models and events were
// applied and before the caller's callback.
class LogoutUser final : public AbstractUpdate<DefaultResult> {
public:
    LogoutUser();

protected:
    void OnSuccess(const DefaultResult& result) override;
};

// "modifyUser": "field", a property of the player, and "value": a setting name with "1" or "0",
// "tutorialComplete" or "tutorialReset" with a step name, or "name" with the new name as typed.
class ModifyUser final : public AbstractUpdate<DefaultResult> {
public:
    ModifyUser(const std::string& param, const std::string& value);
};

// "requestSupport": "email", "message", "category", "subcategory" in this order, which is not the
// order of the arguments.
class RequestSupport final : public AbstractUpdate<DefaultResult> {
public:
    RequestSupport(const std::string& email, const std::string& category, const std::string& subcategory,
        const std::string& message);
};

// "resetUser": starts the account afresh. Its success ends the application like a logout.
class ResetUser final : public AbstractUpdate<DefaultResult> {
public:
    ResetUser();

protected:
    void OnSuccess(const DefaultResult& result) override;
};

// "sendDevicePin": "email", a user name or an e-mail address as typed; the server mails a PIN
// there for signing a device into that account.
class SendDevicePin final : public AbstractUpdate<DefaultResult> {
public:
    explicit SendDevicePin(const std::string& email);
};

// "submitReviewFeedback": "feedback", what the player wrote instead of a store review.
class SubmitReviewFeedback final : public AbstractUpdate<DefaultResult> {
public:
    explicit SubmitReviewFeedback(const std::string& feedback);
};

// "refresh": no fields; the answer carries fresh model snapshots and the events due.
class Refresh final : public AbstractUpdate<DefaultResult> {
public:
    Refresh();
};

} // namespace vorlApp::core::actions
