#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace engine {

// Fades and switches off a whole subtree of the UI: its alpha multiplies the alpha of every
// graphic below it, interactable false makes the controls below not interactable, and blocks
// raycasts false lets pointers pass through the graphics below to what is under them. Groups
// nest (their effects combine) unless one ignores its parents' groups.
class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

    // What the groups from object up to its canvas decide together (enabled groups only).
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect Combined(const GameObject& object);
    // The stamp (ChangeStamps) of the last change of a group's interactable or ignore-parents
    // flag; groups enabled, disabled, added or moved change the scene's structure.
    static std::uint64_t InteractionChangedAt() { return _interactionChangedAt; }

private:
    static inline std::uint64_t _interactionChangedAt = 0;

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace engine
