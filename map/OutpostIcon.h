#pragma once

#include "core/TimerHandle.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/Map.h"

namespace engine {
class Text;
}

namespace vorlApp::map {

// The countdown over an outpost region while an opponent robs the outpost. When the countdown ends
// the label keeps its last value; the icon goes when the map no longer holds the sector.
class OutpostIcon : public engine::Component {
public:
    engine::WeakRef<engine::Text> countdown;

    // The robbing sector, or null: hides the icon.
    void Init(const models::Map::OutpostSector* sector);
    void ResetTimer();
    bool HasTimer() const { return _timer.Registered(); }

private:
    void ShowTimeLeft(double seconds);

    core::TimerHandle _timer;
};

} // namespace vorlApp::map
