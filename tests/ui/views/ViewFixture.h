/*
 * Provides views, states and camera poses for tests of the view code. TestView::Build makes an
 * inactive object with a view and a camera rig; a test then activates it and calls Init, which
 * puts the camera at the home pose. Views and states write to the journal handed in by the test,
 * so the order of steps across several views can be read from one list.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/transitions/ScreenFader.h"
#include "ui/views/ACameraController.h"
#include "ui/views/AView.h"
#include "ui/views/AViewState.h"
#include "ui/views/CameraRig.h"
#include "ui/views/IMapView.h"
#include "ui/views/ITownView.h"

namespace viewtest {

// Adds nothing to the controller; it gives BuildCameraRig a concrete type to create.
class TestCamera final : public scene::ACameraController {};

// x sets both the position and the turn about the vertical axis, so poses with different x differ
// in rotation too. Pose(8) stands at (8, 10, 0), turned by 8 degrees.
inline scene::CameraStatePtr Pose(float x, float fieldOfView = 40, float animationSpeed = 1,
                                  scene::CameraLock lock = scene::CameraLock::Free)
{
    return std::make_shared<const scene::CameraState>(engine::Vector3{x, 10, 0}, engine::Quaternion::Euler(30, x, 0),
                                                      fieldOfView, animationSpeed, lock);
}

// A view with a camera rig of its own, whose states write "State.enter" and "State.leave" to a
// shared journal. Built inactive under no parent; the camera starts at the pose home.
class TestView : public scene::AView, public scene::ITownView, public scene::IMapView {
public:
    class StateA;
    class StateB;

    TestView(std::vector<std::string>& journal, scene::CameraStatePtr home) : _journal(journal), _home(std::move(home)) {}

    static TestView& Build(std::vector<std::string>& journal, const std::string& name, scene::CameraStatePtr home)
    {
        auto& object = engine::GameObject::Create(name);
        // Switched off before the view is added, so the view begins its life on an inactive
        // object.
        object.SetActive(false);
        auto& view = object.AddComponent<TestView>(journal, std::move(home));
        // GetCamera, Camera and Fader go through this reference, so a view must be made by Build
        // before they are used.
        view.rig = &scene::BuildCameraRig<TestCamera>(object, name + "Camera");
        return view;
    }

    scene::ACameraController& GetCamera() override { return *rig.Get(); }
    // Defined at the end of the file, because make_shared needs the complete StateA.
    scene::ViewStatePtr CreateDefaultState() override;
    void PlayIntro() override { _journal.push_back(Name() + ".intro"); }

    engine::Camera& Camera() { return *rig->camera.Get(); }
    scene::transitions::ScreenFader& Fader() { return *rig->screenFader.Get(); }
    void Write(const std::string& line) { _journal.push_back(line); }

    engine::WeakRef<TestCamera> rig;
    // Number of DoInit runs, which lets a test see whether a repeated Init was ignored.
    int inits = 0;

protected:
    void DoInit() override
    {
        ++inits;
        // The camera gets its home pose here and not in Build; until Init has run, the rig stands
        // where it was created.
        GetCamera().SetState(_home);
    }

private:
    // A reference, so the journal must outlive the view.
    std::vector<std::string>& _journal;
    scene::CameraStatePtr _home;
};

// Writes its label, not its type, to the journal, so two states of the same type can be told apart
// there.
class TestState : public scene::AViewState {
public:
    TestState(TestView& view, scene::CameraStatePtr pose, std::string label)
        : AViewState(view, std::move(pose)), _owner(view), _label(std::move(label))
    {
    }

    const std::string& Label() const { return _label; }

protected:
    void DoEnter(scene::IViewState&) override { _owner.Write(_label + ".enter"); }
    void DoLeave(scene::IViewState&) override { _owner.Write(_label + ".leave"); }

private:
    TestView& _owner;
    std::string _label;
};

// StateA and StateB behave alike. They are separate types so that a test can have states of
// different classes on one view.
class TestView::StateA final : public TestState {
public:
    using TestState::TestState;
};

class TestView::StateB final : public TestState {
public:
    using TestState::TestState;
};

inline scene::ViewStatePtr TestView::CreateDefaultState()
{
    return std::make_shared<StateA>(*this, _home, Name() + "Default");
}

} // namespace viewtest
