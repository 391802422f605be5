/*
 * Follows the player's rank points and passes them on to an icon and a slider. Enabling subscribes
 * in two steps, first to the UI's ready event and from there to the user's changes. Each change
 * goes through OnUserChanged, which drops those that leave the points alone, to Refresh.
 */
#include "social/rank/RankBar.h"

#include "base/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "models/User.h"
#include "models/profiles/UserHelpers.h"
#include "town/PageParts.h"
#include "ui/UiController.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::social {

void RankBar::OnEnable()
{
    _uiReady = scene::ui::UiController::InitializedEvent.Add([this] {
        _userChanged = models::User::Changed.Add([this] { OnUserChanged(); });
    });
}

void RankBar::OnDisable()
{
    _userChanged.Reset();
    _uiReady.Reset();
}

void RankBar::OnUserChanged()
{
    auto user = models::User::instance();
    // The stored points start at -1, so a first user with 0 points already differs and is drawn.
    if (!user || user->rankPoints == _prevRankPoints)
        return;
    _prevRankPoints = user->rankPoints;
    Refresh();
}

void RankBar::Refresh()
{
    auto user = models::User::instance();
    if (!user)
        return;
    if (engine::Image* icon = image.Get()) {
        // A picture that throws is caught here, so the slider below is still set.
        try {
            icon->SetSprite(models::profiles::UserHelpers::RankIcon(*user));
        } catch (const std::exception& e) {
            core::Debug::LogException(e, "rank bar's picture");
        }
    }
    if (engine::Slider* bar = slider.Get())
        bar->SetValue(static_cast<float>(user->rankProgress()));
}

RankBar& RankBar::Build(engine::GameObject& parent, engine::Vector2 size)
{
    namespace widgets = scene::ui::widgets;
    auto& root = widgets::Rect("RankBar", parent, widgets::Place::Center(size));
    auto& bar = root.AddComponent<RankBar>();
    auto& icon = widgets::Rect("Icon", root, {{0, 0.5f}, {0, 0.5f}, {size.y, size.y}, {size.y / 2, 0}});
    bar.image = &widgets::AddImage(icon, "empty");
    bar.image->SetType(engine::Image::Type::Simple);
    bar.image->SetPreserveAspect(true);
    // For a size of 200 x 30, with centred pivots, the icon covers 0 to 30. The slider is 200 - 38
    // = 162 wide and shifted by 19, so it runs from 38 to 200 and leaves a gap of 8.
    engine::Slider& slider = town::PageParts::Bar("Slider", root, {{0, 0.5f}, {1, 0.5f}, {-size.y - 8, size.y / 3}, {size.y / 2 + 4, 0}},
        engine::Color{0, 170 / 255.0f, 61 / 255.0f, 1});
    slider.SetMinValue(0);
    slider.SetMaxValue(100);
    bar.slider = &slider;
    return bar;
}

} // namespace vorlApp::social
