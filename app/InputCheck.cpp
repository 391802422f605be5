/*
 * Puts a canvas with one labelled button into the scene and ends the run when that button is
 * clicked. Add builds the objects from the canvas down and returns the component it puts on the
 * canvas last; OnClick logs the text first and then asks the device services to quit.
 */
#include "app/InputCheck.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vorlApp {

InputCheck& InputCheck::Add()
{
    auto& canvas = engine::GameObject::Create("InputCheck");
    canvas.AddComponent<engine::Canvas>().SetSortingOrder(100);
    canvas.AddComponent<engine::CanvasScaler>();

    auto& button = engine::GameObject::Create("Button", &canvas);
    auto& rect = button.AddComponent<engine::RectTransform>();
    // Both anchors sit at the parent's centre, so the size delta is the full size; the label's
    // anchors span the button, so zero fills it.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta({260, 90});
    auto& image = button.AddComponent<engine::Image>();
    image.SetSprite(engine::SpriteLibrary::Get("button"));
    image.SetType(engine::Image::Type::Sliced);
    // A static function, so it can be registered before the component exists.
    button.AddComponent<engine::Button>().OnClick().AddListener(&InputCheck::OnClick);

    auto& label = engine::GameObject::Create("Label", &button);
    auto& labelRect = label.AddComponent<engine::RectTransform>();
    labelRect.SetAnchors({0, 0}, {1, 1});
    labelRect.SetSizeDelta({0, 0});
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("Input check");
    text.SetFontSize(28);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(engine::Color::WHITE);
    return canvas.AddComponent<InputCheck>();
}

void InputCheck::OnClick()
{
    engine::Log::Info(CLICKED);
    engine::DeviceServices::Instance().Quit();
}

} // namespace vorlApp
