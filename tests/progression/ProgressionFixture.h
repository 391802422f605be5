#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "progression/ProgressionRegistration.h"
#include "support/PageFixture.h"
#include "ui/OverlayController.h"
#include "ui/ResourceHolderBuilder.h"
#include "ui/windows/FullscreenWindowController.h"

namespace progressiontest {

// The fixture world with the game scene's UI root and everything the progression folder offers.
class ProgressionTest : public worldtest::PageTest {
protected:
    ProgressionTest() : PageTest([] { vorlApp::progression::Register(); })
    {
        // The game scene's sprite registry, which the pictures wait for.
        scene::ui::BuildResourceHolder();
        Frames(1);
    }

    static scene::ui::FullscreenWindowController& Layer()
    {
        return *scene::ui::OverlayController::Current()->fullscreenWindow.Get();
    }

    // The component of the fullscreen window of that tag.
    template<class T>
    static T& Fullscreen(const std::string& tag)
    {
        engine::GameObject& layer = Layer().GetGameObject();
        for (std::size_t i = 0; i < layer.ChildCount(); ++i)
            if (layer.GetChild(i).Tag() == tag)
                if (T* window = layer.GetChild(i).GetComponent<T>())
                    return *window;
        throw std::runtime_error("no fullscreen window " + tag);
    }

    // The text of the object at that path under `root`, or "<none>".
    static std::string TextAt(engine::GameObject& root, const std::string& path)
    {
        auto* found = root.GetTransform().Find(path);
        auto* text = found ? found->GetGameObject().GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    static bool ActiveAt(engine::GameObject& root, const std::string& path)
    {
        auto* found = root.GetTransform().Find(path);
        return found && found->GetGameObject().ActiveInHierarchy();
    }

    // A later user snapshot, the version past the hub's.
    void ReplaceUser(const Edit& edit) { Replace<vorlApp::models::User>("user", edit); }
};

} // namespace progressiontest
