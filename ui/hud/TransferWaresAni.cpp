/*
 * Plays one flight of an amount from an origin to a resource counter. Callers go through the
 * static Animate, which hands the call to the flyer that Init registered last. Play records the
 * origin, the target and the start time, and Update derives scale, position and alpha from the
 * time elapsed since then until Stop hides the object.
 */
#include "ui/hud/TransferWaresAni.h"

#include "core/Utilities.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/WidgetParts.h"

namespace scene::ui {
namespace {

TransferWaresAni* instance = nullptr;

engine::Vector2 Blend(engine::Vector2 from, engine::Vector2 to, float t)
{
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
}

engine::Vector3 Scale(engine::Vector2 scale)
{
    return {scale.x, scale.y, 1};
}

} // namespace

void TransferWaresAni::Animate(const std::string& resource, int num, engine::Vector2 origin)
{
    if (!instance) {
        engine::Log::Warning("transfer wares: no flyer for " + resource);
        return;
    }
    instance->Play(resource, num, origin);
}

void TransferWaresAni::Start()
{
    Init();
    // A flight that began before the first frame keeps its flyer.
    if (!_running)
        GetGameObject().SetActive(false);
}

void TransferWaresAni::Init()
{
    if (_initialized)
        return;
    // Until Start or a direct Play has run this, Animate finds no flyer and drops its call.
    instance = this;
    // The map copies the references once, so the target fields must be wired before the first
    // Init; later changes to them are not picked up.
    _targets = {{"money", moneyTarget}, {"whisky", whiskyTarget}, {"bubbly", bubblyTarget},
                {"schnaps", schnapsTarget}, {"beer", beerTarget}};
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    _initialized = true;
}

void TransferWaresAni::OnDestroy()
{
    // Another flyer may have registered itself since, and its registration must survive this one's
    // end.
    if (instance == this)
        instance = nullptr;
}

double TransferWaresAni::Now()
{
    return engine::Runtime::Current().TimeSinceStart();
}

void TransferWaresAni::Play(const std::string& resource, int num, engine::Vector2 origin)
{
    Init();
    // Stopping before the lookup means that an unknown resource also ends the running flight and
    // leaves the flyer hidden.
    Stop();
    auto target = _targets.find(resource);
    engine::RectTransform* targetRect = target != _targets.end() ? target->second.Get() : nullptr;
    if (!targetRect) {
        engine::Log::Warning("transfer wares: no counter for " + resource);
        return;
    }
    _origin = origin;
    // The counter's position is read once here, so a counter that moves during the flight is not
    // followed.
    const engine::Vector3 targetPosition = targetRect->Position();
    _target = {targetPosition.x, targetPosition.y};
    if (engine::Text* text = amount.Get()) {
        text->SetText(vorlApp::core::Utilities::ShortNum(num, true));
        text->GetTransform().SetLocalScale(Scale(SCALE_POPUP));
    }
    _timeStart = Now();
    GetTransform().SetPosition({origin.x, origin.y, 0});
    // The previous flight's fade left the alpha near 0.
    if (engine::CanvasGroup* group = _canvasGroup.Get())
        group->SetAlpha(1);
    GetGameObject().SetActive(true);
    _running = true;
}

void TransferWaresAni::Update()
{
    if (!_running)
        return;
    const float t = float(Now() - _timeStart);
    engine::Text* text = amount.Get();
    if (t > POPUP_START && t < POPUP_END && text)
        text->GetTransform().SetLocalScale(Scale(Blend(SCALE_POPUP, SCALE_MOVE, t / POPUP_DURATION)));
    // The last frame of the pop-up falls short of its end; the amount waits at its full size.
    if (t >= POPUP_END && t <= MOVE_START && text)
        text->GetTransform().SetLocalScale(Scale(SCALE_MOVE));
    if (t > MOVE_START && t < MOVE_END) {
        const float a = (t - MOVE_START) / MOVE_DURATION;
        if (text)
            text->GetTransform().SetLocalScale(Scale(Blend(SCALE_MOVE, SCALE_FADE, a)));
        const engine::Vector2 position = Blend(_origin, _target, a);
        GetTransform().SetPosition({position.x, position.y, 0});
    }
    // The fade overlaps the move: at t = 1.3 the alpha is 1 - 0.25 / 0.5 = 0.5 while the move is
    // about 79% done. From MOVE_END to FADE_END the flyer keeps its last position and only fades.
    if (t > FADE_START && t < FADE_END) {
        if (engine::CanvasGroup* group = _canvasGroup.Get())
            group->SetAlpha(1 - (t - FADE_START) / FADE_DURATION);
    }
    if (t >= FADE_END)
        Stop();
}

void TransferWaresAni::Stop()
{
    GetGameObject().SetActive(false);
    _running = false;
}

TransferWaresAni& TransferWaresAni::Build(engine::GameObject& parent)
{
    engine::GameObject& object = WidgetParts::Fixed("TransferWares", parent, {0.5f, 0.5f}, {160, 40}).GetGameObject();
    // The flyer passes over other controls, so it must let clicks through.
    object.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
    auto& text = WidgetParts::Label(WidgetParts::Stretched("Amount", object).GetGameObject(), 28);
    auto& flyer = object.AddComponent<TransferWaresAni>();
    flyer.amount = &text;
    return flyer;
}

} // namespace scene::ui
