#pragma once

#include "engine/scene/Component.h"
#include "ui/views/IView.h"

namespace scene {

// Base of the views: a component on the view's object, which is active while one of the view's
// states is the current one. The scene root initialises every view when the scene starts.
class AView : public engine::Component, public IView {
public:
    void Init() final;
    bool IsActive() const final;
    void SetActive(bool active) final;
    bool IsInitialized() const { return _initialized; }

protected:
    virtual void DoInit() = 0;
    // The view's camera controller as its builder set it up, or an invalid-operation error naming
    // the view.
    ACameraController& RequireCamera(ACameraController* camera) const;

private:
    bool _initialized = false;
};

} // namespace scene
