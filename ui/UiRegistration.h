#pragma once

namespace scene::ui {

// What the UI offers the layers below it: the user interface the core asks
// (core::UserInterface), the sprite registry and the profile openers the models reach. Its own
// pages and popups are built into its registries. The executable calls it once at start.
void Register();

} // namespace scene::ui
