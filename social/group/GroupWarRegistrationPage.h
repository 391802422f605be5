#pragma once

#include <string>

#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "ui/windows/Page.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace scene::ui {
class Logo;
}

namespace vorlApp::social {

// The window page "groupWarRegistration": registers the own group for the next group war, or
// withdraws it, as the player's rights allow, and tells who registered it when. It closes itself
// when a war starts or the player has no group.
class GroupWarRegistrationPage final : public scene::ui::Page {
public:
    static constexpr const char* TAG = "groupWarRegistration";
    // The registering member's name and the time of the registration.
    static constexpr std::string_view NAME_COLOR = "#01ADEFFF";
    static constexpr std::string_view TIME_COLOR = "#00AA3DFF";

    // Set in the layout (the builder wires them).
    engine::WeakRef<engine::GameObject> registerButton;
    engine::WeakRef<engine::GameObject> unregisterButton;
    engine::WeakRef<scene::ui::Logo> logo;
    engine::WeakRef<engine::Text> regText;

    std::string GetTitle() const override;

    // Without enough members or the right, the error dialog and nothing sent.
    void OnRegisterClick();
    void OnUnregisterClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    models::ChangeSubscription _groupChanged;
};

} // namespace vorlApp::social
