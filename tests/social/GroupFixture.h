#pragma once

#include "support/PageFixture.h"

#include "core/actions/GetGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "models/Group.h"
#include "social/SocialRegistration.h"
#include "social/group/GroupPagesController.h"
#include "models/PictureRegistry.h"
#include "ui/Dialog.h"
#include "ui/ResourceHolderBuilder.h"
#include "ui/UiRegistration.h"
#include "ui/widgets/StringExtensions.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"

#include <stdexcept>
#include <string>
#include <type_traits>

namespace grouptest {

using worldtest::Models;
using worldtest::Sent;

// The fixture world with the game scene's UI root and the social folder's pages and windows: the
// player is the boss of the fixture's group "Night Owls" (77), with two members and an applicant.
class GroupTest : public worldtest::PageTest {
protected:
    // With what the UI offers the core and the models as the game has it: the UI's gate (for the
    // timers), the sprite registry and the profile openers.
    GroupTest() : PageTest(&vorlApp::social::Register)
    {
        auto& pictures = vorlApp::models::PictureRegistry::Registry();
        pictures.RemoveForTests(pictures.Name());
        scene::ui::Register();
        scene::ui::BuildResourceHolder();
        Frames(1);
    }

    static scene::ui::OverlayController& Overlay() { return *scene::ui::UiController::overlay(); }
    static std::string ActiveFullscreen() { return Overlay().fullscreenWindow->activeTag(); }

    // The fullscreen window "group" (built hidden with the UI root).
    static vorlApp::social::GroupPagesController& GroupWindow()
    {
        engine::Transform* found = Overlay().fullscreenWindow->GetGameObject().GetTransform().Find("Group");
        auto* window = found ? found->GetGameObject().GetComponent<vorlApp::social::GroupPagesController>() : nullptr;
        if (!window)
            throw std::logic_error("the group window is not built");
        return *window;
    }
    // Opens it as the HUD's group button does.
    vorlApp::social::GroupPagesController& OpenGroupWindow()
    {
        Overlay().ShowFullscreen("group");
        Frames(1);
        return GroupWindow();
    }
    // Answers every waiting request of the action with this result.
    void AnswerAll(const std::string& action, const engine::Json& result, const engine::Json& members = engine::Json::object())
    {
        for (const Sent& sent : Requests(action))
            Answer(sent.requestID, result, members);
        Frames(1);
    }
    static engine::Json Ok() { return {{"status", "ok"}}; }
    // The dialog on screen: its message, "" without one.
    static std::string DialogText()
    {
        auto content = scene::ui::Dialog::Visible();
        return content ? content->message : std::string();
    }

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
        if (!component)
            return false;
        if constexpr (std::is_base_of_v<engine::GameObject, std::remove_cvref_t<decltype(*component.Get())>>)
            return component->ActiveInHierarchy();
        else
            return component->GetGameObject().ActiveInHierarchy();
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
