/*
 * Passes the content tag straight on to the static Window::Show.
 */
#include "ui/ContentController.h"

#include "ui/Window.h"

namespace scene::ui {

void ContentController::ShowWindow(const std::string& contentTag)
{
    Window::Show(contentTag);
}

} // namespace scene::ui
