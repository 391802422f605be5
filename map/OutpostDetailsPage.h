#pragma once

#include "core/TimerHandle.h"
#include "map/ANpcSectorPage.h"

namespace vorlApp::map {

// The window page "outpostDetails": the opponent that robs an outpost (sector 700 + outpost), with
// the time left until the robbery ends; the window closes when it ends.
class OutpostDetailsPage final : public ANpcSectorPage {
public:
    static constexpr const char* TAG = "outpostDetails";

    // Set up by the builder.
    engine::WeakRef<engine::Text> countdown;

    // Opens the page for the sector.
    static void Open(const models::Map::OutpostSector& sector);

    void SetData(const models::Map::OutpostSector& sector) { _sector = sector; }
    std::string GetTitle() const override;
    bool HasCountdown() const { return _timer.Registered(); }

protected:
    void OnDisable() override;
    const models::Map::ASector* Find(const models::Map& map) override;
    const models::Map::ASector& Remembered() const override { return _sector; }
    const char* GoneKey() const override { return "outpostSector.alreadyLiberated"; }
    scene::AView& Location() const override;
    void OnShown() override;

private:
    void ShowTimeLeft(double seconds);

    models::Map::OutpostSector _sector;
    core::TimerHandle _timer;
};

} // namespace vorlApp::map
