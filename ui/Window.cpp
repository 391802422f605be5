#include "ui/Window.h"

#include "engine/platform/Log.h"

namespace scene::ui {
namespace {

std::vector<std::string>& Shown()
{
    static std::vector<std::string> shown;
    return shown;
}

} // namespace

void Window::Show(const std::string& tag)
{
    engine::Log::Info("window: shows \"" + tag + "\"");
    Shown().push_back(tag);
}

const std::vector<std::string>& Window::ShownTags()
{
    return Shown();
}

void Window::ResetForTests()
{
    Shown().clear();
}

} // namespace scene::ui
