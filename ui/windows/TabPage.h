#pragma once

#include <memory>

#include "engine/scene/Prefab.h"
#include "ui/windows/Page.h"

namespace engine {
struct Sprite;
}

namespace scene::ui {

// A page that is one tab of a PageCollection; its tab button is made from tabTemplate.
class TabPage : public Page {
public:
    std::shared_ptr<const engine::Sprite> tabIconEnabled;
    // None: inactive tabs show the enabled icon dimmed instead.
    std::shared_ptr<const engine::Sprite> tabIconDisabled;
    engine::Prefab tabTemplate;

    // Whether its tab is offered; pages override it to hide their tab.
    virtual bool IsEnabled() const { return true; }
};

} // namespace scene::ui
