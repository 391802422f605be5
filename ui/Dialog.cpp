#include "ui/Dialog.h"

#include <fmt/format.h>

#include "engine/platform/Log.h"

namespace scene::ui {
namespace {

struct DialogState {
    std::optional<Dialog::Content> visible;
    std::vector<Dialog::Content> history;
};

DialogState& State()
{
    static DialogState state;
    return state;
}

} // namespace

void Dialog::Show(std::string title, std::string message)
{
    engine::Log::Info(fmt::format("dialog: {} - {}", title, message));
    Content content{std::move(title), std::move(message)};
    State().history.push_back(content);
    State().visible = std::move(content);
}

void Dialog::SlideOut()
{
    if (State().visible)
        engine::Log::Info("dialog: slides out");
    State().visible.reset();
}

const std::optional<Dialog::Content>& Dialog::Visible()
{
    return State().visible;
}

const std::vector<Dialog::Content>& Dialog::History()
{
    return State().history;
}

void Dialog::ResetForTests()
{
    State() = {};
}

} // namespace scene::ui
