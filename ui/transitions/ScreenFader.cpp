/*
 * Animates the fader image's colour over frames and reports the end through a promise. The
 * object's active flag doubles as the marker of a running fade, so each way out of a fade clears
 * it before resolving the promise. A guard inside the routine covers the case where it is
 * destroyed early.
 */
#include "ui/transitions/ScreenFader.h"

#include <utility>

#include "base/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Mathf.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Image.h"

namespace scene::transitions {
namespace {

// Ends a fade whose routine stops before the end: the fader's object goes inactive, so that the
// next fade is not refused and no half-dark image stays behind, and the promise resolves.
class EndFadeOnExit {
public:
    EndFadeOnExit(engine::WeakRef<engine::GameObject> object, engine::Promise<void> done)
        : _object(std::move(object)), _done(std::move(done))
    {
    }
    // A copy would end the fade as soon as the copy was destroyed.
    EndFadeOnExit(const EndFadeOnExit&) = delete;
    EndFadeOnExit& operator=(const EndFadeOnExit&) = delete;
    ~EndFadeOnExit()
    {
        // After a normal finish the promise is already resolved, and the object may belong to a
        // newer fade by now, so nothing is touched.
        if (!_done.IsPending())
            return;
        if (engine::GameObject* object = _object.Get())
            object->SetActive(false);
        _done.Resolve();
    }

private:
    // Weak, because the fader's object may be gone before the routine is destroyed.
    engine::WeakRef<engine::GameObject> _object;
    engine::Promise<void> _done;
};

} // namespace

engine::Promise<void> ScreenFader::FadeOut()
{
    return Fade(engine::Color::CLEAR, engine::Color::BLACK);
}

engine::Promise<void> ScreenFader::FadeIn()
{
    return Fade(engine::Color::BLACK, engine::Color::CLEAR);
}

engine::Promise<void> ScreenFader::Fade(engine::Color from, engine::Color to)
{
    engine::GameObject& object = GetGameObject();
    if (object.ActiveSelf())
        return engine::Promise<void>::Rejected(vorlApp::InvalidOperationException("screen fader is still active"));
    object.SetActive(true);
    engine::Promise<void> done;
    if (!object.ActiveInHierarchy()) {
        // The camera's view is hidden: no frame would advance the fade.
        SetColor(to);
        object.SetActive(false);
        done.Resolve();
        return done;
    }
    StartRoutine(FadeRoutine(from, to, done));
    return done;
}

engine::Routine ScreenFader::FadeRoutine(engine::Color from, engine::Color to, engine::Promise<void> done)
{
    // Created before the first co_await, so destroying the suspended routine runs its destructor.
    EndFadeOnExit endEarly(engine::WeakRef<engine::GameObject>(&GetGameObject()), done);
    float progress = 0;
    SetColor(from);
    while (true) {
        co_await engine::NextFrame{};
        // At 60 frames a second each step adds about 0.03, so the fade ends on the 34th frame at
        // about 1.02, which Clamp01 turns into exactly the end colour.
        progress += static_cast<float>(engine::Runtime::Current().DeltaTime()) * FADE_SPEED;
        SetColor(engine::Color::Lerp(from, to, engine::Mathf::Clamp01(progress)));
        if (progress >= 1)
            break;
    }
    // Deactivated before resolving, so that a continuation which starts the next fade is not
    // refused.
    GetGameObject().SetActive(false);
    done.Resolve();
}

void ScreenFader::SetColor(engine::Color color)
{
    if (engine::Image* image = background.Get())
        image->SetColor(color);
}

} // namespace scene::transitions
