#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "progression/intro/IntroStep.h"

namespace vorlApp::progression::intro {

class IntroController;

// The tour's first battle and what it wins: the attack on the map's first free sector, staged in
// the computer opponents' location and played, then the map's camera flying to the sector, which
// turns from battled to conquered, and out to the region and the whole map. Its steps stand
// between the building menu and the recruitment. A setup, playback or camera that does not come
// within the tour's time-out makes its step fail, which ends the tour.
class IntroFirstBattle {
public:
    explicit IntroFirstBattle(IntroController& intro) : _intro(intro) {}

    void AddSteps(std::vector<IntroStep>& steps);
    // The map's camera reported its arrival; Reset forgets it, before the tour starts.
    void MapCameraReady() { _camReady = true; }
    void Reset() { _camReady = false; }
    // The index in the map's sector list of the sector fought for.
    std::optional<std::size_t> SectorIndex() const { return _sector; }
    // Whether the tour went over to the map (and must come back to the town).
    bool MapShown() const { return _mapShown; }

private:
    void AddBattleSteps(std::vector<IntroStep>& steps);
    void AddMapSteps(std::vector<IntroStep>& steps);
    void BattlePrepare();
    // Done once the camera reported its arrival; an error past the time-out.
    bool CameraArrived(double elapsed, const char* where) const;

    IntroController& _intro;
    bool _camReady = false;
    bool _mapShown = false;
    bool _coloured = false;
    std::optional<std::size_t> _sector;
    bool _battleShown = false;
    std::optional<double> _answeredAt;
};

} // namespace vorlApp::progression::intro
