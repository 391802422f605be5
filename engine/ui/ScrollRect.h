#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Rect.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

#include <cstdint>

namespace engine {

class Scrollbar;

// A scroll view: content larger than its viewport, moved by dragging (with inertia after the
// release), by the wheel and by its scrollbars. Elastic movement lets the content go past its ends
// while dragged, with growing resistance, and springs back; Clamped stops it at the ends. The
// normalised position is 0 at the left or bottom end and 1 at the right or top end.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ~ScrollRect() override;

    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = WeakRef<RectTransform>(content); }
    // Its own rectangle unless set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = WeakRef<RectTransform>(viewport); }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    // Seconds the spring back takes, roughly.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float elasticity) { _elasticity = elasticity; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    // The fraction of the velocity left after a second.
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    // Canvas units per wheel step.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float sensitivity) { _scrollSensitivity = sensitivity; }
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = {}; }
    bool Dragging() const { return _dragging; }

    Scrollbar* HorizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    Scrollbar* VerticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

    // With the normalised position, whenever the content moved or a size changed.
    UiEvent<Vector2>& OnValueChanged() { return _onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Bounds in the viewport's local units.
    struct Bounds2 {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
        bool operator==(const Bounds2&) const = default;
    };

    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPositionOnAxis(float value, int axis);
    void UpdateScrollbars(Vector2 offset);
    void ListenToScrollbar(Scrollbar* scrollbar, std::uint64_t& listener, int axis);
    void ForgetScrollbar(Scrollbar* scrollbar, std::uint64_t& listener);
    static float RubberDelta(float overStretching, float viewSize);

    WeakRef<RectTransform> _content;
    WeakRef<RectTransform> _viewport;
    WeakRef<Scrollbar> _horizontalScrollbar;
    WeakRef<Scrollbar> _verticalScrollbar;
    std::uint64_t _horizontalListener = 0;
    std::uint64_t _verticalListener = 0;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 20;
    Vector2 _velocity;
    bool _dragging = false;
    bool _scrolling = false;
    Vector2 _pointerStartLocal;
    Vector2 _contentStartPosition;
    mutable Bounds2 _viewBounds;
    mutable Bounds2 _contentBounds;
    Bounds2 _prevViewBounds;
    Bounds2 _prevContentBounds;
    Vector2 _prevPosition;
    bool _hasPrevious = false;
    UiEvent<Vector2> _onValueChanged{"scroll view value changed"};
};

} // namespace engine
