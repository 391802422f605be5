#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/views/CameraState.h"

namespace scene {

class ACameraController;
class IView;

// One way of showing a view (the town's default look, a visit, the map's region) with the camera
// pose that belongs to it. The scene root keeps states on its stack; transitions leave one and
// enter the next. States are shared: the stack, a pending transition and a replacement may all
// hold the same one.
class IViewState {
public:
    virtual ~IViewState() = default;

    virtual CameraStatePtr GetCameraState() const = 0;
    virtual IView& GetView() const = 0;
    virtual ACameraController& GetViewCamera() const = 0;
    // The state's pose becomes the camera's present one; returns the state itself.
    virtual IViewState& MakeSnapshot() = 0;
    virtual void OnEnter(IViewState& origin) = 0;
    virtual void OnLeave(IViewState& target) = 0;
    // Runs once, at the next enter; replaces an earlier one.
    virtual void SetEnterAction(std::function<void()> enter) = 0;
    // The replacement the scene root's view update marked this state with, if any.
    virtual std::shared_ptr<IViewState> Updated() const = 0;
    virtual void SetUpdated(std::shared_ptr<IViewState> updated) = 0;
    // The state's class name ("TownController.BattleStartState"), with "*" while an enter action
    // is pending.
    virtual std::string ToString() const = 0;
};

using ViewStatePtr = std::shared_ptr<IViewState>;

} // namespace scene
