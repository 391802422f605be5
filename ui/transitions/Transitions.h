#pragma once

#include <functional>

#include "ui/transitions/FadeAndPanTransition.h"
#include "ui/transitions/FadeTransition.h"
#include "ui/transitions/InstantTransition.h"
#include "ui/transitions/PanTransition.h"
#include "ui/views/IViewState.h"

namespace scene::transitions {

// The four shared transitions, and the shortcuts through which features change the view: each
// hands the change to the scene root (GameController). "To" puts target on top of the current
// state, "Replace" puts it in the current state's place; a restore action, when given, runs once
// when the state left behind is entered again. Without a scene root the shortcuts raise an
// invalid-operation error "no instance set for GameController".
class Transitions {
public:
    using RestoreAction = std::function<void()>;

    static const FadeAndPanTransition FADE_AND_PAN;
    static const FadeTransition FADE;
    static const InstantTransition INSTANT;
    static const PanTransition PAN;

    static void FadeAndPanTo(ViewStatePtr target, RestoreAction customRestoreAction = {});
    static void FadeAndPanReplace(ViewStatePtr target, RestoreAction customRestoreAction = {});
    static void FadeTo(ViewStatePtr target, RestoreAction customRestoreAction = {});
    static void FadeReplace(ViewStatePtr target, RestoreAction customRestoreAction = {});
    static void InstantTo(ViewStatePtr target, RestoreAction customRestoreAction = {});
    static void InstantReplace(ViewStatePtr target, RestoreAction customRestoreAction = {});
    static void PanTo(ViewStatePtr target, RestoreAction customRestoreAction = {});
    static void PanReplace(ViewStatePtr target, RestoreAction customRestoreAction = {});
    // Back to the state below the top (never below the two base states).
    static void Back(const ITransition& transition);
    static void BackInstant();
};

} // namespace scene::transitions
