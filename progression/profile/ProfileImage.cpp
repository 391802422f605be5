/*
 * Draws an avatar in layers from a list of values. SetData parses the profile's avatar string and
 * passes the result to DrawValues, which waits for the resources before it positions and fills the
 * layers. Build creates the layers and the component, for this class or the editor's preview.
 */
#include "progression/profile/ProfileImage.h"

#include "base/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/profile/PreviewImageController.h"
#include "ui/ResourceHolder.h"
#include "ui/widgets/WidgetParts.h"

namespace vorlApp::progression {

void ProfileImage::SetData(const models::profiles::IProfile& profile)
{
    std::vector<int> values;
    try {
        values = parseAvatarString(profile.image());
    } catch (const std::exception& e) {
        core::Debug::LogError(std::string("profile: ") + e.what());
        // Lets go of the earlier request, so that a previous avatar still waiting for its sprites
        // does not appear after the failure.
        _loaded = {};
        _drawn = false;
        for (auto* layer : {avatar.Get(), eye.Get(), scar.Get(), lowerBody.Get(), upperBody.Get(), hat.Get(), gun.Get(), cigar.Get()})
            if (layer)
                layer->GetGameObject().SetActive(false);
        // The remembered values no longer match the hidden layers, so they are reset to -1.
        _prevValues.fill(-1);
        return;
    }
    DrawValues(std::move(values));
}

void ProfileImage::DrawValues(std::vector<int> values)
{
    engine::WeakRef<ProfileImage> self(this);
    _loaded = scene::ui::ResourceHolder::LoadResourceEvent.Add([self, values = std::move(values)](scene::ui::ResourceHolder& resources) {
        ProfileImage* picture = self.Get();
        if (!picture)
            return;
        // A failed SetData may have switched these layers off, so they are switched on before
        // drawing.
        for (auto* layer : {picture->avatar.Get(), picture->lowerBody.Get(), picture->upperBody.Get()})
            if (layer)
                layer->GetGameObject().SetActive(true);
        // Index 1 holds the body, whose id chooses the male or female positions; the list must
        // reach at least that far.
        picture->SetAllPositions(IsMale(values[1]) ? scene::ui::AvatarItemPositions::male : scene::ui::AvatarItemPositions::female);
        picture->SetAllImages(values, resources);
        picture->_drawn = true;
    });
}

template<class Picture>
Picture& ProfileImage::Build(engine::GameObject& root)
{
    scene::ui::WidgetParts::Rect(root).SetSizeDelta(SIZE);
    auto layer = [&root](const char* name) -> engine::Image& {
        auto& rect = scene::ui::WidgetParts::Fixed(name, root, {0, 1}, {100, 100});
        auto& image = rect.GetGameObject().AddComponent<engine::Image>();
        // The layers let clicks through to what lies behind them.
        image.SetRaycastTarget(false);
        return image;
    };
    auto& picture = root.AddComponent<Picture>();
    // Layers created later are drawn over earlier ones, so the order of these lines matters: the
    // upper body covers the lower body.
    picture.avatar = &layer("Avatar");
    picture.eye = &layer("Eye");
    picture.scar = &layer("Scar");
    picture.lowerBody = &layer("LowerBody");
    picture.upperBody = &layer("UpperBody");
    picture.hat = &layer("Hat");
    picture.gun = &layer("Gun");
    picture.cigar = &layer("Cigar");
    return picture;
}

// The template's body is in this source file, so each picture type that other files build must be
// instantiated here.
template ProfileImage& ProfileImage::Build<ProfileImage>(engine::GameObject&);
template PreviewImageController& ProfileImage::Build<PreviewImageController>(engine::GameObject&);

} // namespace vorlApp::progression
