#pragma once

#include "engine/ui/UiScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "support/CapturedLog.h"
#include "support/Statics.h"

#include <gtest/gtest.h>

namespace widgets_test {

// The UI of a test (a canvas of one unit per pixel over a 400 by 300 screen, an event system, a
// manual clock stepped at 60 frames a second) with the client's statics fresh before and after.
class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() { testing_support::ResetStatics(); }
    ~WidgetTest() override { testing_support::ResetStatics(); }

    // An instance of the widget's template on the canvas, its lower-left corner at (x, y).
    engine::GameObject& Place(const engine::Prefab& prefab, float x, float y)
    {
        engine::GameObject& root = engine::Object::Instantiate(prefab, &scene.canvas->GetGameObject());
        auto& rect = root.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition({x, y});
        return root;
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            scene.Step();
    }

    // Declared before the scene, which may log while it tears down.
    testing_support::CapturedLog log;
    ui_test::UiScene scene;
};

} // namespace widgets_test
