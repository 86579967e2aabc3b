// Reads who this installation is to the outside services, and puts that on every crash report.
#pragma once

#include <stop_token>
#include <string>
#include <string_view>

#include "framework/bus/IMediator.h"
#include "framework/contracts/firebase/IFirebaseCore.h"

namespace Tessora::Modules::Firebase::Installations {

class FirebaseInstallations {
public:
    static constexpr std::string_view EmptyToken = "EmptyToken";
    static constexpr std::string_view EmptyId = "EmptyId";
    static constexpr std::string_view InstallationsIdKey = "firebase-installation-id";

    FirebaseInstallations(TessoraCore::Firebase::Core::IFirebaseCore&, TessoraCore::Mediator::IMediator& mediator)
        : _mediator(mediator) {}

    /// Waits for the network, but for the token and for the id no longer than `OutsideWait::Limit` each.
    Task<> PostInit(std::stop_token exitToken);

    /// Both are empty until they have been asked for.
    const std::string& Token() const { return _token; }
    const std::string& Id() const { return _id; }

private:
    TessoraCore::Mediator::IMediator& _mediator;
    std::string _token;
    std::string _id;
};

}  // namespace Tessora::Modules::Firebase::Installations
