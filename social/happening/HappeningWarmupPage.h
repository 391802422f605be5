#pragma once

#include <optional>

#include "core/TimerController.h"
#include "engine/scene/WeakRef.h"
#include "models/All.h"
#include "ui/windows/Page.h"

namespace engine {
class Text;
}

namespace vorlApp::social {

// The window page "happeningWarmup": the happening to come, the time until it starts counted down
// every second, and the coins of the first three places. It closes when the count ends, and at
// once when no happening is announced.
class HappeningWarmupPage final : public scene::ui::Page {
public:
    static constexpr const char* TAG = "happeningWarmup";

    engine::WeakRef<engine::Text> description;
    engine::WeakRef<engine::Text> firstAmount;
    engine::WeakRef<engine::Text> secondAmount;
    engine::WeakRef<engine::Text> thirdAmount;

    std::string GetTitle() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw(double secondsLeft);

    std::optional<models::All::Happening> _happening;
    core::TimerHandle _timer;
};

} // namespace vorlApp::social
