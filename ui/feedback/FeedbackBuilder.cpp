/*
 * Assembles the popup queue's object tree under the overlay and returns its controller, which by
 * then points to the show and queue containers and knows the popup builders.
 */
#include "ui/feedback/FeedbackBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/FeedbackController.h"
#include "ui/feedback/PopupBuilders.h"
#include "ui/widgets/Widgets.h"

namespace scene::ui {

using widgets::Place;

FeedbackController& BuildFeedback(engine::GameObject& overlay)
{
    auto& root = widgets::Rect("Feedback", overlay, Place::Stretch());
    root.SetActive(false);
    auto& controller = root.AddComponent<FeedbackController>();
    auto& backdrop = widgets::Rect("Backdrop", root, Place::Stretch());
    widgets::AddImage(backdrop, "white", {0, 0, 0, 0.35f});
    // The listener holds a reference to the controller, which sits on the root above this button,
    // so both belong to the same tree.
    backdrop.AddComponent<engine::Button>().OnClick().AddListener([&controller] { controller.OnNextClick(); });
    controller.showContainer = &widgets::Rect("Show", root, Place::Stretch());
    auto& queue = widgets::Rect("Queue", root, Place::Stretch());
    queue.SetActive(false);
    controller.queueContainer = &queue;
    RegisterPopups(controller);
    return controller;
}

} // namespace scene::ui
