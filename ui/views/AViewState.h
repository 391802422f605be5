#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/WeakRef.h"
#include "ui/views/IViewState.h"

namespace scene {

// Base of the view states. Entering activates the view, then runs the state's own enter step,
// then its pending enter action; leaving runs the state's own leave step and deactivates the view
// unless the next state shows the same view. The state follows its view weakly: once the view is
// gone (the game scene was left), asking the state for it is an invalid-operation error.
class AViewState : public IViewState {
public:
    AViewState(IView& view, CameraStatePtr cameraState);

    CameraStatePtr GetCameraState() const override { return _cameraState; }
    IView& GetView() const override;
    ACameraController& GetViewCamera() const override;
    IViewState& MakeSnapshot() override;
    void OnEnter(IViewState& origin) override;
    void OnLeave(IViewState& target) override;
    void SetEnterAction(std::function<void()> enter) override { _customEnterAction = std::move(enter); }
    std::shared_ptr<IViewState> Updated() const override { return _updated; }
    void SetUpdated(std::shared_ptr<IViewState> updated) override { _updated = std::move(updated); }
    std::string ToString() const override;

    // The class name as ToString writes it: the C++ name without its namespaces, a nested class
    // after its enclosing class and "." ("TownController.DefaultState").
    static std::string ClassName(const IViewState& state);

protected:
    virtual void DoEnter(IViewState& origin) = 0;
    virtual void DoLeave(IViewState& target) = 0;

private:
    engine::WeakRef<IView> _view;
    CameraStatePtr _cameraState;
    std::function<void()> _customEnterAction;
    std::shared_ptr<IViewState> _updated;
};

} // namespace scene
