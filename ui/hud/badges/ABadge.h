#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"

namespace engine {
class Text;
}

namespace scene::ui {

// A counter bubble on a HUD or menu button. It subscribes once when it wakes and listens as long
// as it lives, hidden or not, so that it shows itself again when its count becomes positive.
class ABadge : public engine::Component {
public:
    // Redraws the badge from the models.
    virtual void Refresh() = 0;

protected:
    ABadge() = default;

    void Awake() override;
    // The change event the badge follows, registered with Refresher().
    virtual vorlApp::models::ChangeSubscription Subscribe() = 0;
    // Refresh for a change event: models that do not fit together (a unit type missing from the
    // catalogue) are logged, and the event's other listeners still run.
    std::function<void()> Refresher();

    void SetShown(bool shown);
    // The count in "N0".
    static void WriteCount(engine::Text* text, int count);

private:
    vorlApp::models::ChangeSubscription _changed;
};

// A badge with a count that shows while its count is above 0; the count stays in the hidden text.
class ACountBadge : public ABadge {
public:
    engine::WeakRef<engine::Text> caption;

    void Refresh() override;

protected:
    ACountBadge() = default;

    // The count, or 0 while the model is not loaded.
    virtual int Count() const = 0;
};

} // namespace scene::ui
