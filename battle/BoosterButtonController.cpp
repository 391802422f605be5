/*
 * Runs one booster toggle from press to effect. Init reads the charges from the user and the on
 * state from the town; after that the toggle is kept locally, and dirty compares it with the town.
 * A press starts a timer, and release or the hold limit, whichever comes first, clears the pressed
 * flag, so one press has one outcome.
 */
#include "battle/BoosterButtonController.h"

#include <algorithm>
#include <string>

#include "base/Debug.h"
#include "battle/BoosterController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/User.h"
#include "ui/Dialog.h"
#include "ui/sound/Sound.h"

namespace battle {
namespace {

int ChargesOf(const std::string& type)
{
    // No loaded user and no entry for the type both count as 0 charges.
    auto user = vorlApp::models::Models::user();
    if (!user)
        return 0;
    auto found = user->boosterItems.find(type);
    return found == user->boosterItems.end() ? 0 : found->second;
}

} // namespace

engine::Event<>& BoosterButtonController::Changed()
{
    // One event serves all buttons and is created on first use.
    static engine::Event<> changed{"BoosterButtonController.Changed"};
    return changed;
}

bool BoosterButtonController::InDefense(const std::string& type)
{
    auto town = vorlApp::models::Models::town();
    return town && std::find(town->defenseBoosters.begin(), town->defenseBoosters.end(), type) != town->defenseBoosters.end();
}

void BoosterButtonController::Init(BoosterController& controller, const vorlApp::models::constants::BoosterItem& booster)
{
    _controller = &controller;
    _booster = booster;
    _charges = ChargesOf(booster.type);
    _active = InDefense(booster.type);
    // The town may list a booster the user has no charges of. The toggle is then switched off, and
    // dirty reports true, since the town still lists it.
    if (_charges == 0 && _active) {
        vorlApp::core::Debug::LogError("town and user models are out of sync - charges = " + std::to_string(_charges)
                                       + ", active = " + (_active ? "True" : "False"));
        _active = false;
    }
    _pointerDown = false;
    Draw();
}

void BoosterButtonController::Refresh()
{
    _charges = ChargesOf(_booster.type);
    if (_charges <= 0)
        _active = false;
    Draw();
}

bool BoosterButtonController::dirty() const
{
    return _active != InDefense(_booster.type);
}

void BoosterButtonController::Draw()
{
    if (countText)
        countText->SetText(std::to_string(_charges));
    if (activeState)
        activeState->SetActive(_active);
    // The three conditions exclude each other: on shows the active look, off with 3 charges the
    // count, off with 0 the buyable one.
    if (countState)
        countState->SetActive(!_active && _charges >= 1);
    if (buyableState)
        buyableState->SetActive(!_active && _charges < 1);
}

void BoosterButtonController::OnPointerDown(engine::PointerEventData&)
{
    _clickTimer = engine::Runtime::Current().TimeSinceStart();
    _pointerDown = true;
}

void BoosterButtonController::Update()
{
    if (!_pointerDown)
        return;
    if (engine::Runtime::Current().TimeSinceStart() - _clickTimer > HOLD_SECONDS) {
        // Cleared before the page opens, so the later release is ignored and does not toggle as
        // well.
        _pointerDown = false;
        if (_controller)
            _controller->OnBoosterButtonOpenPage(_booster);
    }
}

void BoosterButtonController::OnPointerUp(engine::PointerEventData&)
{
    if (!_pointerDown)
        return;
    OnClick();
    _pointerDown = false;
}

void BoosterButtonController::OnClick()
{
    if (_charges <= 0) {
        if (_controller)
            _controller->OnBoosterButtonOpenPage(_booster);
        return;
    }
    _active = !_active;
    Draw();
    // The description pops up on switching on, not on switching off.
    if (_active)
        scene::ui::Dialog::Show(_booster.title(), _booster.description(), vorlApp::models::Localization::Get("ok"));
    // Raised after the new state is set, so listeners already read it.
    Changed().Emit();
}

} // namespace battle
