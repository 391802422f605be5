#pragma once

#include "support/PageFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "models/Group.h"
#include "social/SocialRegistration.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"

#include <string>

namespace grouptest {

using worldtest::Models;
using worldtest::Sent;

// The fixture world with the game scene's UI root and the social folder's pages and windows: the
// player is the boss of the fixture's group "Night Owls" (77), with two members and an applicant.
class GroupTest : public worldtest::PageTest {
protected:
    GroupTest() : PageTest(&vorlApp::social::Register) {}

    static scene::ui::OverlayController& Overlay() { return *scene::ui::UiController::overlay(); }
    static std::string ActiveFullscreen() { return Overlay().fullscreenWindow->activeTag(); }

    // A later group model, edited from the fixture's.
    void ReplaceGroup(const Edit& edit) { Replace<vorlApp::models::Group>("group", edit); }

    // The text on screen, "" without one.
    template<class Ref>
    static std::string TextOf(const Ref& text)
    {
        return text ? text->GetText() : std::string();
    }
    template<class Ref>
    static bool Shown(const Ref& component)
    {
        return component && component->GetGameObject().ActiveInHierarchy();
    }
    template<class Ref>
    static void Press(const Ref& button)
    {
        ASSERT_TRUE(button);
        button->Press();
    }

    // The requests of one action sent since the last call.
    std::vector<Sent> Requests(const std::string& action)
    {
        std::vector<Sent> found;
        for (Sent& sent : TakeRequests())
            if (sent.action == action)
                found.push_back(std::move(sent));
        return found;
    }
};

} // namespace grouptest
