#pragma once

#include <memory>

namespace vorlApp::models::profiles {
class IGroupProfileable;
}

namespace scene::ui {

// What the UI asks of the fullscreen window "group", whose class belongs to the group features
// above it: put another group on the window before it shows (a typed show of this interface).
class IGroupWindow {
public:
    static constexpr const char* TYPE_NAME = "IGroupWindow";

    virtual ~IGroupWindow() = default;

    // The window then opens on that group's page.
    virtual void ShowGroup(std::shared_ptr<const vorlApp::models::profiles::IGroupProfileable> group) = 0;
};

} // namespace scene::ui
