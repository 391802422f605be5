#pragma once

#include "engine/scene/Component.h"

namespace scene::ui {

// The HUD layer of the game scene's UI root.
// FIXME: the HUD's parts come with the UI work; the review popup is only logged and counted.
class HeadUpDisplayController final : public engine::Component {
public:
    // The HUD of the loaded game scene, or null.
    static HeadUpDisplayController* Current();

    // Opens the rating prompt.
    void ShowReviewPopup();
    int ReviewPopupsShown() const { return _reviewPopups; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _reviewPopups = 0;
};

} // namespace scene::ui
