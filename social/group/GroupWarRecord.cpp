/*
 * Turns a group's war counts into a panel of three numbers and a percentage bar. Build creates the
 * panel and returns a record that refers to its texts and its bar; Show later writes the counts
 * into them. The bar starts empty and the value texts get no figures from Build, so a page has to
 * call Show once it knows them. Ratio feeds both the percentage and the bar's fill, which keeps
 * the two in step.
 */
#include "social/group/GroupWarRecord.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/group/GroupParts.h"
#include "social/group/GroupTexts.h"

namespace vorlApp::social {

namespace widgets = scene::ui::widgets;
using widgets::Place;

double GroupWarRecord::Ratio(int total, int won)
{
    // The cast comes before the division because int by int would drop the fraction: 6 won of 8
    // gives 0.75, not 0. A total of 0 or less never reaches the division.
    return total <= 0 ? 0.0 : static_cast<double>(won) / total;
}

void GroupWarRecord::Show(int total, int won) const
{
    const double ratio = Ratio(total, won);
    GroupParts::SetText(gwTotal.Get(), GroupTexts::Number(total));
    GroupParts::SetText(gwWon.Get(), GroupTexts::Number(won));
    GroupParts::SetText(gwLost.Get(), GroupTexts::Number(total - won));
    GroupParts::SetText(gwRatioText.Get(), GroupTexts::Percent(ratio));
    if (engine::Image* bar = gwRatio.Get())
        bar->SetFillAmount(static_cast<float>(ratio));
}

GroupWarRecord GroupWarRecord::Build(engine::GameObject& parent, const Place& place)
{
    auto& panel = widgets::Rect("WarRecord", parent, place);
    widgets::AddImage(panel, "panel_dark");
    GroupWarRecord record;
    GroupParts::Caption("Title", panel, {{0, 1}, {1, 1}, {-20, 30}, {0, -20}}, "groupWar.stats.title", 22,
        engine::TextAnchor::MiddleCenter, GroupParts::LIGHT);
    const struct {
        const char* name;
        const char* key;
        engine::WeakRef<engine::Text> GroupWarRecord::*field;
    } rows[] = {
        {"Total", "groupWar.stats.total", &GroupWarRecord::gwTotal},
        {"Won", "groupWar.stats.won", &GroupWarRecord::gwWon},
        {"Lost", "groupWar.stats.lost", &GroupWarRecord::gwLost},
    };
    // Rows are 28 high and 30 apart, so they sit at -52, -82 and -112 with a gap of 2.
    float y = -52;
    for (const auto& row : rows) {
        auto& line = widgets::Rect(row.name, panel, {{0, 1}, {1, 1}, {-24, 28}, {0, y}});
        GroupParts::Caption("Caption", line, {{0, 0}, {0.6f, 1}, {0, 0}, {0, 0}}, row.key, 20, engine::TextAnchor::MiddleLeft,
            GroupParts::LIGHT);
        // Member access by dot binds tighter than .*, so this reads as record.*(row.field) and
        // fills the member the table row names.
        record.*row.field = &GroupParts::Line("Value", line, {{0.6f, 0}, {1, 1}, {0, 0}, {0, 0}}, 20,
            engine::TextAnchor::MiddleRight, GroupParts::LIGHT);
        y -= 30;
    }
    auto& track = widgets::Rect("Ratio", panel, {{0, 0}, {1, 0}, {-24, 26}, {0, 24}});
    widgets::AddImage(track, "bar_background");
    auto& fill = widgets::Rect("Fill", track, Place::Stretch(2));
    auto& bar = widgets::AddImage(fill, "white", engine::Color{0, 170 / 255.0f, 61 / 255.0f, 1});
    bar.SetType(engine::Image::Type::Filled);
    bar.SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar.SetFillAmount(0);
    record.gwRatio = &bar;
    record.gwRatioText = &GroupParts::Line("RatioText", track, Place::Stretch(), 18, engine::TextAnchor::MiddleCenter, GroupParts::LIGHT);
    return record;
}

} // namespace vorlApp::social
