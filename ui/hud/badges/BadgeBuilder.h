#pragma once

#include <memory>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/WeakRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
struct Sprite;
}

namespace scene::ui {

// A badge in the top-right corner of a button: the bubble picture with its count.
class BadgeBuilder {
public:
    template<class T, class... Args>
    static T& Build(engine::GameObject& button, Args&&... args)
    {
        Parts parts = BuildParts(button);
        T& badge = parts.object.AddComponent<T>(std::forward<Args>(args)...);
        if constexpr (requires { badge.caption; })
            badge.caption = &parts.caption;
        if constexpr (requires { badge.bubble; })
            badge.bubble = &parts.bubble;
        if constexpr (requires { badge.warning; })
            SetUnitPictures(badge.normal, badge.warning);
        return badge;
    }

private:
    struct Parts {
        engine::GameObject& object;
        engine::Image& bubble;
        engine::Text& caption;
    };
    static Parts BuildParts(engine::GameObject& button);
    static void SetUnitPictures(std::shared_ptr<const engine::Sprite>& normal, std::shared_ptr<const engine::Sprite>& warning);
};

} // namespace scene::ui
