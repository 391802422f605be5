#pragma once

#include <functional>
#include <string>

namespace scene::ui {

// What the HUD's buttons open. Windows of features that are not in the client yet end in the
// window framework's "not found" error; a button logs it instead of passing it to the input loop.
class HudActions {
public:
    // Runs the action; an exception is logged with `what`.
    static void Logged(const char* what, const std::function<void()>& action);

    static void ShowWindow(const std::string& tag);
    // The outpost page of the ware ("outpost.whisky") with its sell section.
    static void ShowOutpostSell(const std::string& wareType);
    static void ShowFullscreen(const std::string& tag);
};

} // namespace scene::ui
