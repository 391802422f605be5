#pragma once

#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class GameObject;
}

namespace scene::ui {

// The game scene's small spinner while requests run: it shows once a request has taken longer
// than SHOW_DELAY and hides when the last running request ended. An end without a start (a
// request that began before this scene) leaves the count at 0. While it is hidden with the UI (the
// town camera's opening flight hides it) it only counts; shown again with requests still running,
// it waits SHOW_DELAY from then.
class LoadingIndicator final : public engine::Component {
public:
    static constexpr double SHOW_DELAY = 0.3;

    // The spinner object.
    engine::WeakRef<engine::GameObject> animation;

    int RunningCount() const { return _views; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Show();
    void Hide();
    void StartDelayedShow();

    int _views = 0;
    bool _delayedShowActive = false;
    engine::InvokeHandle _delayedShow;
    engine::Subscription _started;
    engine::Subscription _ended;
};

} // namespace scene::ui
