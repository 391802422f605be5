#pragma once

#include <functional>
#include <string>

#include "engine/registry/Registry.h"

namespace scene::ui {

// What the HUD's buttons open. A window of a feature that is not in the client yet is one warning
// of the window framework; any other failure a button logs instead of passing it to the input
// loop.
class HudActions {
public:
    // Runs the action; an exception is logged with `what`.
    static void Logged(const char* what, const std::function<void()>& action);

    static void ShowWindow(const std::string& tag);
    // The outpost page of the ware ("outpost.whisky") with its sell section, as the map installs
    // it in OutpostSellOpener; without the map the page's tag alone.
    static void ShowOutpostSell(const std::string& wareType);
    using OutpostOpener = std::function<void(const std::string& wareType)>;
    static engine::Registry<OutpostOpener>& OutpostSellOpener();
    static void ShowFullscreen(const std::string& tag);
};

} // namespace scene::ui
