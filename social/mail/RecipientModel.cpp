/*
 * Turns a chosen profile into the id and kind that address a message, "user" or "group", by
 * dispatching on the profile's type.
 */
#include "social/mail/RecipientModel.h"

#include "base/Errors.h"
#include "models/profiles/IGroupProfile.h"
#include "models/profiles/IUserProfile.h"
#include "models/profiles/ProfileSelector.h"

namespace vorlApp::social {

models::messaging::Recipient RecipientModel::ToParticipant() const
{
    // Select below takes the profile by reference, so a null pointer has to be stopped before it
    // is dereferenced.
    if (!profile)
        throw NotImplementedException("a recipient without a profile");
    models::profiles::ProfileSelector<models::messaging::Recipient> selector;
    selector.User([](const models::profiles::IUserProfile& user) { return models::messaging::Recipient(user.userID(), "user"); })
        .Group([](const models::profiles::IGroupProfile& group) { return models::messaging::Recipient(group.groupID(), "group"); });
    return selector.Select(*profile);
}

} // namespace vorlApp::social
