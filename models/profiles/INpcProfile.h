/*
 * Adds a faction to the common profile; NpcProfile implements it and derives the displayed name
 * from that faction.
 */
#pragma once

#include "models/profiles/IProfile.h"

#include <string>

namespace vorlApp::models::profiles {

// A computer-controlled opponent.
class INpcProfile : public virtual IProfile {
public:
    virtual std::string faction() const = 0;
    virtual void SetFaction(std::string faction) = 0;
};

} // namespace vorlApp::models::profiles
