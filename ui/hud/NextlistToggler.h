#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace scene::ui {

// The HUD's button of the running-jobs list ("nextList"): shown only while the town runs a job,
// with the number of jobs on it.
class NextlistToggler final : public engine::Component {
public:
    static constexpr const char* WINDOW_TAG = "nextList";

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::GameObject> buttonNextlist;
    engine::WeakRef<engine::Text> nextItemCount;

    void Refresh();
    void OnClick();

    // The button with its count on `parent`, at `position` from the parent's bottom left corner.
    static NextlistToggler& Build(engine::GameObject& parent, engine::Vector2 position);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    vorlApp::models::ChangeSubscription _townChanged;
};

} // namespace scene::ui
