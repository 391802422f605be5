#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace vorlApp::tutorial {
class ATutorialStep;
}

namespace scene::ui {

// One tutorial hint in the feedback queue: its text beside the speaker, the man ("guy") or the
// woman ("girl"). It sounds when it comes on screen unless its step is silent.
class TutorialFeedback final : public engine::Component {
public:
    engine::WeakRef<engine::Text> text;
    engine::WeakRef<engine::GameObject> guy;
    engine::WeakRef<engine::GameObject> girl;

    // Shows the step's text and speaker and tells the step it has been queued (Continue), which
    // completes a step without a successor.
    void SetData(vorlApp::tutorial::ATutorialStep& step);

protected:
    void OnEnable() override;

private:
    bool _silent = false;
};

} // namespace scene::ui
