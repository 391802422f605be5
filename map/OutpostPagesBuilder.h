#pragma once

namespace engine {
class GameObject;
}

namespace scene::ui {
class PageCollection;
}

namespace vorlApp::map {

// The window page "outpost", hidden, under the window's content object: one tab per trade ware
// ("outpost.whisky", "outpost.bubbly", "outpost.schnaps", "outpost.beer"), each with its header,
// its navigation buttons and its five sections.
scene::ui::PageCollection& BuildOutpostPages(engine::GameObject& content);

} // namespace vorlApp::map
