#pragma once

#include <cstdint>
#include <string>

#include "core/TimerHandle.h"
#include "engine/scene/Color.h"
#include "engine/scene/WeakRef.h"
#include "map/AOutpostSection.h"
#include "models/ChangeSubscription.h"
#include "models/Map.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine

namespace vorlApp::map {

// Where the transport of the ware is in its cycle (loading, on the way out, unloading at the
// outpost, on the way back) with the one action that fits: start it, unload it, or finish the
// drive for coins. A blocked transport and a robbed outpost show their overlay, whose icon opens
// the opponent.
class OutpostSectionTransport final : public AOutpostSection {
public:
    static constexpr engine::Color GOLD{222 / 255.0f, 136 / 255.0f, 0, 1};
    static constexpr engine::Color GREEN{0, 170 / 255.0f, 61 / 255.0f, 1};
    static constexpr engine::Color GREY{135 / 255.0f, 135 / 255.0f, 135 / 255.0f, 1};

    // Set up by the builder.
    engine::WeakRef<engine::Text> transportMessage;
    engine::WeakRef<engine::Image> truck;
    engine::WeakRef<engine::Image> truckEmpty;
    engine::WeakRef<engine::Slider> progress;
    engine::WeakRef<engine::Text> progressText;
    engine::WeakRef<engine::Button> button;
    engine::WeakRef<engine::Text> buttonCaption;
    engine::WeakRef<engine::GameObject> roadblockOverlay;
    engine::WeakRef<engine::GameObject> robberyOverlay;

    std::string GetName() const override { return "transport"; }

    void Refresh();
    void OnButtonClick();
    void OnRoadblockClick();
    void OnRobberyClick();
    // After an unload that left wares on board: how many went into the shop and what the load was.
    static void ShowStorageFullMessage(std::int32_t wares, std::int32_t maxWares, const std::string& wareType);

    double Remaining() const { return _remaining; }
    bool HasCountdown() const { return _timer.Registered(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The drive's countdown: the time left, the bar and, while the finish is offered, its price.
    void OnTick(double remaining, bool offersFinish);
    void SetCaption(const std::string& caption);
    void SetText(engine::Text* text, const std::string& value);
    const models::Map::Transport* Transport() const;

    double _remaining = 0;
    float _maximum = 0;
    core::TimerHandle _timer;
    std::string _depot;
    std::string _transport;
    std::string _shop;
    models::ChangeSubscription _models;
};

} // namespace vorlApp::map
