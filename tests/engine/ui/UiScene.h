/*
 * Builds the small UI world that the tests work in: a runtime on a hand-driven clock, a root
 * canvas and an event system. Tests place elements by their lower-left corner, in canvas units,
 * and call Step to let a frame pass. The screen size is global, so the constructor sets it before
 * making the canvas and the destructor puts the default back for the next test.
 */
#pragma once

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>

namespace ui_test {

// A runtime with a manual clock, a root canvas of 1 unit per pixel over a screen of the given size,
// and an event system: the UI as a test builds it.
struct UiScene {
    explicit UiScene(int width = 400, int height = 300)
    {
        engine::Screen::SetSize(width, height);
        canvas = &engine::GameObject::Create("Canvas").AddComponent<engine::Canvas>();
        events = &engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        // Gives the canvas its size right away, so a test can read rectangles before its first
        // Step.
        canvas->UpdateCanvas();
    }
    ~UiScene() { engine::Screen::SetSize(engine::Screen::DEFAULT_WIDTH, engine::Screen::DEFAULT_HEIGHT); }

    engine::RectTransform& Root() const { return canvas->GetRectTransform(); }

    // An element anchored at its parent's lower-left corner, its lower-left corner at (x, y).
    static engine::RectTransform& Element(const std::string& name, engine::GameObject& parent, float x, float y, float width,
                                          float height)
    {
        auto& rect = engine::GameObject::Create(name, &parent).AddComponent<engine::RectTransform>();
        // Both anchors on one point make the size delta the plain size, and the pivot at (0, 0)
        // makes the anchored position the lower-left corner.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({width, height});
        rect.SetAnchoredPosition({x, y});
        return rect;
    }
    engine::RectTransform& Element(const std::string& name, float x, float y, float width, float height) const
    {
        return Element(name, canvas->GetGameObject(), x, y, width, height);
    }
    static engine::Image& Box(const std::string& name, engine::GameObject& parent, float x, float y, float width, float height,
                              engine::Color color = engine::Color::WHITE)
    {
        auto& image = Element(name, parent, x, y, width, height).GetGameObject().AddComponent<engine::Image>();
        image.SetColor(color);
        return image;
    }
    engine::Image& Box(const std::string& name, float x, float y, float width, float height,
                       engine::Color color = engine::Color::WHITE) const
    {
        return Box(name, canvas->GetGameObject(), x, y, width, height, color);
    }

    void Step(double seconds = 1.0 / 60)
    {
        // The clock moves before the frame runs, by the same amount the runtime is told.
        clock.Advance(seconds);
        runtime.Step(seconds);
    }

    // Declared first, so it exists before the clock reference is bound and before the constructor
    // body creates objects.
    engine::Runtime runtime{std::make_unique<engine::ManualClock>()};
    // Refers to the clock inside the runtime; the reference cast throws if that is not a
    // ManualClock.
    engine::ManualClock& clock = dynamic_cast<engine::ManualClock&>(runtime.Clock());
    engine::Canvas* canvas = nullptr;
    engine::EventSystem* events = nullptr;
};

} // namespace ui_test
