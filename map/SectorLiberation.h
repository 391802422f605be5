#pragma once

#include <vector>

#include "core/serverEvent/ClearMapEvent.h"
#include "engine/event/Subscription.h"
#include "engine/scene/WeakRef.h"
#include "ui/windows/FullscreenWindow.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace vorlApp::map {

class LiberationRewardItem;

// The fullscreen window "sectorLiberation" that celebrates a liberated region: its medal and name,
// the time it took, the battles fought, the units killed and lost, and the rewards. The feedback
// queue fills it from the server's "clearMapEvent" and shows it among the blocking result windows.
class SectorLiberation final : public scene::ui::FullscreenWindow {
public:
    static constexpr const char* TAG = "sectorLiberation";
    static constexpr const char* TYPE_NAME = "SectorLiberation";

    // Set up by the builder.
    engine::WeakRef<engine::Image> _imgMedal;
    engine::WeakRef<engine::Text> _txtRegionName;
    engine::WeakRef<engine::Text> _txtTime;
    engine::WeakRef<engine::Text> _txtBattles;
    engine::WeakRef<engine::Text> _txtKilled;
    engine::WeakRef<engine::Text> _txtLost;
    std::vector<engine::WeakRef<LiberationRewardItem>> rewards;

    // The region of an iteration past the last is shown as the last, with a warning.
    void OnClearMapEvent(const core::serverEvent::ClearMapEvent& e);
    void OnCloseClick();

protected:
    void OnEnable() override;

private:
    engine::Subscription _medalLoaded;
};

} // namespace vorlApp::map
