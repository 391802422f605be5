/*
 * Computes a graphic's tint on demand from a start colour, an end colour, a start time and a
 * duration, so no per-frame update is needed. Both fades go through CrossFadeColor, which restarts
 * those fields together.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Mathf.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

double Graphic::Now(bool ignoreTimeScale)
{
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime)
        return 0;
    return ignoreTimeScale ? runtime->RealtimeSinceStartup() : runtime->TimeSinceStart();
}

Color Graphic::Tint() const
{
    if (_tintDuration <= 0)
        return _tintTo;
    // The fade must be timed by the clock that stamped _tintStart: 0.5 s into a 2 s fade gives
    // 0.25.
    const double elapsed = Now(_tintRealtime) - _tintStart;
    return Color::Lerp(_tintFrom, _tintTo, static_cast<float>(elapsed / _tintDuration));
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha)
{
    // Sampled before any tint field changes, so a fade that interrupts another goes on from the
    // colour reached so far instead of jumping.
    const Color current = Tint();
    if (!useAlpha)
        target.a = current.a;
    _tintFrom = current;
    _tintTo = target;
    _tintRealtime = ignoreTimeScale;
    _tintStart = Now(ignoreTimeScale);
    _tintDuration = duration > 0 ? duration : 0;
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale)
{
    Color target = Tint();
    target.a = Mathf::Clamp01(alpha);
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

RectTransform& Graphic::GetRectTransform() const
{
    if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform()))
        return *rect;
    return GetGameObject().AddComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const
{
    return GetComponentInParent<Canvas>(true);
}

void Graphic::PopulateMesh(UiMesh& mesh, float)
{
    mesh.AddQuad(GetRectTransform().GetRect(), Color32::From(_color));
}

} // namespace engine
