/*
 * Shows a logo's picture through a callback from the derived class and prepares its tap. Show runs
 * SetUp itself, as data may come before Start; a flag makes the later run do nothing.
 */
#include "ui/widgets/AFixedLogo.h"

#include <exception>
#include <string>

#include "base/Debug.h"
#include "core/Extensions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/LogoButton.h"

namespace scene::ui {

void AFixedLogo::Show(const std::function<void()>& draw, engine::Graphic* tint, std::function<void()> open, bool profileLink)
{
    SetUp();
    engine::Button* tap = button.Get();
    // Listeners go before the drawing, so the previous profile's link is gone even if draw throws
    // something not caught below.
    if (tap)
        tap->OnClick().RemoveAllListeners();
    _profileLink = profileLink;
    if (engine::Component* picture = PictureComponent()) {
        // An earlier failed draw may have hidden the picture.
        picture->GetGameObject().SetActive(true);
        try {
            draw();
        } catch (const std::exception& e) {
            vorlApp::core::Debug::LogError(std::string(_kind) + " " + vorlApp::core::Extensions::GetPath(*this)
                                           + " shows no picture: " + e.what());
            picture->GetGameObject().SetActive(false);
        }
    }
    if (!tap)
        return;
    LogoButton::Reset(*tap);
    if (_profileLink)
        LogoButton::Link(*tap, tint, std::move(open));
}

void AFixedLogo::SetUp()
{
    if (_setUp)
        return;
    _setUp = true;
    LogoButton::SetUp(button.Get(), *this, _kind);
    auto* own = dynamic_cast<engine::RectTransform*>(&GetTransform());
    // Scaling needs a RectTransform on both the logo and the picture; otherwise the picture keeps
    // its scale.
    if (engine::Component* picture = PictureComponent(); picture && own)
        if (auto* child = dynamic_cast<engine::RectTransform*>(&picture->GetTransform()))
            Logo::ScaleToParent(*own, *child);
}

} // namespace scene::ui
