#pragma once

#include <string>

#include "engine/scene/Prefab.h"

namespace scene::ui {

// The templates of a tabbed page's strip in the window's tab area: the strip itself (tabs side by
// side from the left edge) and one tab button with an icon and a caption from the text table.
class PageTabsBuilder {
public:
    static engine::Prefab Strip();
    static engine::Prefab Tab(std::string icon, std::string captionKey);
};

} // namespace scene::ui
