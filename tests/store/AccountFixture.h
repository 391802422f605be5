#pragma once

#include "StoreFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "ui/Dialog.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/Window.h"

#include <string>
#include <vector>

namespace storetest {

// The store fixture for the account, settings and support screens: opens them by tag and finds
// their components, types into their inputs and reads what they sent.
class AccountTest : public StoreTest {
protected:
    template<class T>
    T& OpenFullscreen(const std::string& tag)
    {
        scene::ui::UiController::overlay()->ShowFullscreen(tag);
        Frames(1);
        T* found = scene::ui::UiController::overlay()->fullscreenWindow->GetGameObject().GetComponentInChildren<T>();
        if (!found)
            throw std::runtime_error("no " + tag);
        return *found;
    }
    template<class T>
    T& OpenPage(const std::string& tag)
    {
        scene::ui::Window::Show(tag);
        Frames(1);
        T* found = dynamic_cast<T*>(Current());
        if (!found)
            throw std::runtime_error("no page " + tag);
        return *found;
    }
    static void Type(engine::InputField& input, const std::string& text) { input.SetText(text); }
    // The requests of one action since the last look, in order.
    std::vector<worldtest::Sent> Sent(const std::string& action)
    {
        std::vector<worldtest::Sent> matching;
        for (worldtest::Sent& sent : TakeRequests())
            if (sent.action == action)
                matching.push_back(std::move(sent));
        return matching;
    }
    // Lets the link's time-out end a request the server never answers.
    void LetRequestsTimeOut()
    {
        // The timers wake on whole seconds of the frame clock and read the server clock.
        clock->Advance(31);
        Frames(12);
    }
    static std::string DialogText()
    {
        auto shown = scene::ui::Dialog::Visible();
        return shown ? shown->message : std::string();
    }
    // The user model as the answer of a request would bring it, the edit applied.
    void ApplyUser(const Edit& edit) { Replace<vorlApp::models::User>("user", edit); }
};

} // namespace storetest
