#pragma once

#include "models/profiles/IProfile.h"

namespace vorlApp::models::profiles {

// The game's administration, as the writer of a message.
class IAdminProfile : public virtual IProfile {
};

} // namespace vorlApp::models::profiles
