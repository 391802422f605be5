#pragma once

#include "models/constants/Sector.h"

namespace vorlApp::core::actions {

// The sector-kind tests of the catalogue, offered on a record's own `sectorID` (the battle record
// and the battle-report entries).
template<class Record>
class SectorTests {
public:
    bool IsTown() const { return Sector::IsTown(Id()); }
    bool IsGroupWar() const { return Sector::IsGroupWar(Id()); }
    bool IsHalloweenBoss() const { return Sector::IsHalloweenBoss(Id()); }
    bool IsDuel() const { return Sector::IsDuel(Id()); }
    bool IsRevenge() const { return Sector::IsRevenge(Id()); }
    bool IsTransport() const { return Sector::IsTransport(Id()); }
    bool IsOutpost() const { return Sector::IsOutpost(Id()); }
    bool IsChallenge() const { return Sector::IsChallenge(Id()); }

private:
    using Sector = models::constants::Sector;

    int Id() const { return static_cast<const Record&>(*this).sectorID; }
};

} // namespace vorlApp::core::actions
