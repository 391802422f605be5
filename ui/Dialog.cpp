#include "ui/Dialog.h"

#include <fmt/format.h>

#include "engine/platform/Log.h"
#include "models/Localization.h"

namespace scene::ui {
namespace {

struct Button {
    std::string caption;
    Dialog::Callback callback;
    bool interactable = true;
};

struct DialogState {
    std::optional<Dialog::Content> visible;
    std::vector<Button> buttons;
    std::vector<Dialog::Content> history;
};

DialogState& State()
{
    static DialogState state;
    return state;
}

void Present(std::string title, std::string message, std::vector<Button> buttons)
{
    engine::Log::Info(fmt::format("dialog: {} - {}", title, message));
    Dialog::Content content{std::move(title), std::move(message)};
    State().history.push_back(content);
    State().visible = std::move(content);
    State().buttons = std::move(buttons);
}

} // namespace

void Dialog::Show(std::string title, std::string message)
{
    Present(std::move(title), std::move(message), {{vorlApp::models::Localization::Get("ok"), &Dialog::SlideOut}});
}

void Dialog::Show(std::string title, std::string message, std::string btn1caption, Callback btn1callback, std::string btn2caption)
{
    Present(std::move(title), std::move(message),
        {{std::move(btn1caption), std::move(btn1callback)}, {std::move(btn2caption), &Dialog::SlideOut}});
}

std::vector<std::string> Dialog::ButtonCaptions()
{
    std::vector<std::string> captions;
    if (State().visible)
        for (const Button& button : State().buttons)
            captions.push_back(button.caption);
    return captions;
}

void Dialog::Click(std::size_t index)
{
    if (!State().visible || index >= State().buttons.size() || !State().buttons[index].interactable)
        return;
    State().buttons[index].interactable = false;
    // A copy: the callback may show another dialog, which replaces the buttons.
    Callback callback = State().buttons[index].callback;
    if (callback)
        callback();
}

void Dialog::SlideOut()
{
    if (State().visible)
        engine::Log::Info("dialog: slides out");
    State().visible.reset();
    State().buttons.clear();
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
