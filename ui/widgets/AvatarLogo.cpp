#include "ui/widgets/AvatarLogo.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "ui/ResourceHolder.h"
#include "ui/widgets/WidgetParts.h"

namespace scene::ui {

void AvatarLogo::SetData(std::string_view valueString)
{
    std::vector<int> values = parseAvatarString(valueString);
    _loaded = ResourceHolder::LoadResourceEvent.Add([this, values = std::move(values)](ResourceHolder& resources) {
        Draw(values, resources);
    });
}

void AvatarLogo::Draw(const std::vector<int>& values, const ResourceHolder& resources)
{
    if (engine::Image* background = bg.Get())
        background->SetSprite(resources.avatarBgNamed.Item(values[0]));
    // Positions first: the shirt's place is worked out from the new body's set.
    SetAllPositions(IsMale(values[1]) ? AvatarItemPositions::male : AvatarItemPositions::female);
    SetAllImages(values, resources);
    if (engine::Image* border = frame.Get())
        border->SetSprite(resources.avatarFrameNamed.Item(values[9]));
}

void AvatarLogo::Build(engine::GameObject& root)
{
    WidgetParts::Rect(root).SetSizeDelta(SIZE);
    // Items reach past the picture (a gun below the knees): the logo shows what lies inside it.
    root.AddComponent<engine::RectMask2D>();
    auto layer = [&root](const char* name) -> engine::Image& {
        auto& rect = WidgetParts::Fixed(name, root, {0, 1}, {100, 100});
        auto& image = rect.GetGameObject().AddComponent<engine::Image>();
        image.SetRaycastTarget(false);
        return image;
    };
    auto& background = WidgetParts::Stretched("Bg", root).GetGameObject().AddComponent<engine::Image>();
    auto& logo = root.AddComponent<AvatarLogo>();
    logo.bg = &background;
    logo.avatar = &layer("Avatar");
    logo.eye = &layer("Eye");
    logo.scar = &layer("Scar");
    logo.lowerBody = &layer("LowerBody");
    logo.upperBody = &layer("UpperBody");
    logo.hat = &layer("Hat");
    logo.gun = &layer("Gun");
    logo.cigar = &layer("Cigar");
    // Drawn over the layers; the logos tint it when the picture opens a profile.
    auto& border = WidgetParts::Stretched("Frame", root).GetGameObject().AddComponent<engine::Image>();
    border.SetRaycastTarget(false);
    logo.frame = &border;
}

engine::Prefab AvatarLogo::Template()
{
    return engine::Prefab("AvatarLogo", &AvatarLogo::Build);
}

} // namespace scene::ui
