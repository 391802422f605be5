#pragma once

#include <memory>

#include "models/messaging/Recipient.h"
#include "models/profiles/IProfile.h"

namespace vorlApp::social {

// A player or a group the composer offers or has chosen.
class RecipientModel {
public:
    explicit RecipientModel(std::shared_ptr<const models::profiles::IProfile> profile) : profile(std::move(profile)) {}

    std::shared_ptr<const models::profiles::IProfile> profile;

    // The id and kind the mail goes to. Throws NotImplementedException for a profile that is
    // neither a player nor a group.
    models::messaging::Recipient ToParticipant() const;
};

} // namespace vorlApp::social
