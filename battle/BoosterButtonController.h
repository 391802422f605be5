#pragma once

#include "engine/event/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/EventHandlers.h"
#include "models/constants/BoosterItem.h"

namespace engine {
class Text;
}

namespace battle {

class BoosterController;

// One booster's toggle in a booster bar: on only while the player holds charges of it. A tap
// toggles it (or opens the buy page without charges); holding it for more than half a second opens
// the buy page instead.
class BoosterButtonController final : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr double HOLD_SECONDS = 0.5;

    engine::WeakRef<engine::GameObject> buyableState;
    engine::WeakRef<engine::GameObject> countState;
    engine::WeakRef<engine::GameObject> activeState;
    engine::WeakRef<engine::Text> countText;

    // Raised whenever the player toggles any booster button.
    static engine::Event<>& Changed();

    void Init(BoosterController& controller, const vorlApp::models::constants::BoosterItem& booster);
    // After a change of the player: the charges read again; none left switches it off, unannounced.
    void Refresh();
    bool active() const { return _active; }
    int charges() const { return _charges; }
    // Differs from the town's stored defense boosters.
    bool dirty() const;
    const vorlApp::models::constants::BoosterItem& booster() const { return _booster; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnClick();

protected:
    void Update() override;

private:
    void Draw();
    static bool InDefense(const std::string& type);

    BoosterController* _controller = nullptr;
    vorlApp::models::constants::BoosterItem _booster;
    bool _active = false;
    int _charges = 0;
    double _clickTimer = 0;
    bool _pointerDown = false;
};

} // namespace battle
