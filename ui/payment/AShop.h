#pragma once

#include <string>

#include "ui/windows/FullscreenWindow.h"

namespace scene::ui {

// The shop's fullscreen window ("shop") as the overlay opens it: on one of its pages by tag. The
// store layer builds it.
class AShop : public FullscreenWindow {
public:
    static constexpr const char* TAG = "shop";
    static constexpr const char* TYPE_NAME = "Shop";

    virtual void ShowPage(const std::string& pageTag) = 0;
};

} // namespace scene::ui
