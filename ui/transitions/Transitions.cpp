/*
 * Maps each shortcut to one shared transition and a mode, ADD or REPLACE, and forwards both to the
 * game controller through Change. No state is kept here; the views and their restore actions are
 * handed on to the controller.
 */
#include "ui/transitions/Transitions.h"

#include <utility>

#include "ui/GameController.h"

namespace scene::transitions {
namespace {

// Target and restore action are taken by value and moved on, while the transition goes by
// reference. The shortcuts pass static objects, which stay valid after the call returns.
void Change(const ITransition& transition, ViewStatePtr target, GameController::Mode mode,
            Transitions::RestoreAction customRestoreAction)
{
    GameController::Require().AddOrReplaceView(transition, std::move(target), mode, std::move(customRestoreAction));
}

} // namespace

// constinit makes the compiler reject any initialisation at run time, so these objects are ready
// even for other static initialisers. It depends on the constexpr constructors of the transition
// classes.
constinit const FadeAndPanTransition Transitions::FADE_AND_PAN{};
constinit const FadeTransition Transitions::FADE{};
constinit const InstantTransition Transitions::INSTANT{};
constinit const PanTransition Transitions::PAN{};

// An omitted restore action arrives as an empty std::function and is passed on as such.
void Transitions::FadeAndPanTo(ViewStatePtr target, RestoreAction customRestoreAction)
{
    Change(FADE_AND_PAN, std::move(target), GameController::Mode::ADD, std::move(customRestoreAction));
}

void Transitions::FadeAndPanReplace(ViewStatePtr target, RestoreAction customRestoreAction)
{
    Change(FADE_AND_PAN, std::move(target), GameController::Mode::REPLACE, std::move(customRestoreAction));
}

void Transitions::FadeTo(ViewStatePtr target, RestoreAction customRestoreAction)
{
    Change(FADE, std::move(target), GameController::Mode::ADD, std::move(customRestoreAction));
}

void Transitions::FadeReplace(ViewStatePtr target, RestoreAction customRestoreAction)
{
    Change(FADE, std::move(target), GameController::Mode::REPLACE, std::move(customRestoreAction));
}

void Transitions::InstantTo(ViewStatePtr target, RestoreAction customRestoreAction)
{
    Change(INSTANT, std::move(target), GameController::Mode::ADD, std::move(customRestoreAction));
}

void Transitions::InstantReplace(ViewStatePtr target, RestoreAction customRestoreAction)
{
    Change(INSTANT, std::move(target), GameController::Mode::REPLACE, std::move(customRestoreAction));
}

void Transitions::PanTo(ViewStatePtr target, RestoreAction customRestoreAction)
{
    Change(PAN, std::move(target), GameController::Mode::ADD, std::move(customRestoreAction));
}

void Transitions::PanReplace(ViewStatePtr target, RestoreAction customRestoreAction)
{
    Change(PAN, std::move(target), GameController::Mode::REPLACE, std::move(customRestoreAction));
}

// Takes any ITransition, not just the four shared ones. No target is given, since the game
// controller determines the state to return to.
void Transitions::Back(const ITransition& transition)
{
    GameController::Require().ViewBack(transition);
}

// Uses the controller's separate ViewBackInstant call, not ViewBack with INSTANT.
void Transitions::BackInstant()
{
    GameController::Require().ViewBackInstant();
}

} // namespace scene::transitions
