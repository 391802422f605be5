#pragma once

#include "map/ANpcSectorPage.h"

namespace vorlApp::map {

// The window page "transportDetails": the opponent that blocks a transport (sector 600 + outpost).
class TransportDetailsPage final : public ANpcSectorPage {
public:
    static constexpr const char* TAG = "transportDetails";

    // Opens the page for the sector.
    static void Open(const models::Map::TransportSector& sector);

    void SetData(const models::Map::TransportSector& sector) { _sector = sector; }
    std::string GetTitle() const override;

protected:
    const models::Map::ASector* Find(const models::Map& map) override;
    const models::Map::ASector& Remembered() const override { return _sector; }
    const char* GoneKey() const override { return "transportSector.alreadyLiberated"; }
    scene::AView& Location() const override;

private:
    models::Map::TransportSector _sector;
};

} // namespace vorlApp::map
