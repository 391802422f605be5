#pragma once

#include <string>

#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "ui/windows/Page.h"

namespace engine {
class Button;
class Slider;
class Text;
} // namespace engine

namespace vorlApp::progression {

// The window page "xmasEvent": the stars collected towards the Christmas present, and its claim.
class XmasEventPage final : public scene::ui::Page {
public:
    static constexpr const char* TAG = "xmasEvent";

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::Text> description;
    engine::WeakRef<engine::Slider> progress;
    engine::WeakRef<engine::Text> progressText;
    engine::WeakRef<engine::Button> claimReward;

    std::string GetTitle() const override;
    void Refresh();
    void OnClaimClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    models::ChangeSubscription _userChanged;
};

} // namespace vorlApp::progression
