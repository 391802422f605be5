#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/WeakRef.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace engine

namespace scene::ui {

// Collected wares flying from a building to their counter: the amount pops up at the origin,
// waits, then moves to the counter shrinking and fading. One flight at a time; a new one cuts the
// running one off.
class TransferWaresAni final : public engine::Component {
public:
    static constexpr engine::Vector2 SCALE_POPUP{0, 0};
    static constexpr engine::Vector2 SCALE_MOVE{1, 1};
    static constexpr engine::Vector2 SCALE_FADE{0.25f, 0.25f};
    static constexpr float POPUP_START = 0;
    static constexpr float POPUP_DURATION = 0.1f;
    static constexpr float POPUP_END = 0.1f;
    static constexpr float MOVE_START = 0.75f;
    static constexpr float MOVE_DURATION = 0.7f;
    static constexpr float MOVE_END = 1.45f;
    static constexpr float FADE_START = 1.05f;
    static constexpr float FADE_DURATION = 0.5f;
    static constexpr float FADE_END = 1.55f;

    engine::WeakRef<engine::Text> amount;
    engine::WeakRef<engine::RectTransform> moneyTarget;
    engine::WeakRef<engine::RectTransform> whiskyTarget;
    engine::WeakRef<engine::RectTransform> bubblyTarget;
    engine::WeakRef<engine::RectTransform> schnapsTarget;
    engine::WeakRef<engine::RectTransform> beerTarget;

    // `resource` is "money", "whisky", "bubbly", "schnaps" or "beer"; `origin` a world position on
    // the UI's canvas. Without the flyer in the scene the flight is logged and dropped.
    static void Animate(const std::string& resource, int num, engine::Vector2 origin);
    void Play(const std::string& resource, int num, engine::Vector2 origin);
    void Stop();
    void Init();
    bool IsRunning() const { return _running; }

    // The hidden flyer, filling `parent`; the targets are wired by the caller.
    static TransferWaresAni& Build(engine::GameObject& parent);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static double Now();

    std::map<std::string, engine::WeakRef<engine::RectTransform>, std::less<>> _targets;
    engine::WeakRef<engine::CanvasGroup> _canvasGroup;
    bool _initialized = false;
    engine::Vector2 _origin;
    engine::Vector2 _target;
    double _timeStart = 0;
    bool _running = false;
};

} // namespace scene::ui
