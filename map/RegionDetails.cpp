/*
 * Fills the label with the localised text for a region name, and does nothing when the label is
 * gone.
 */
#include "map/RegionDetails.h"

#include "engine/ui/Text.h"
#include "models/Localization.h"

namespace vorlApp::map {

void RegionDetails::SetRegion(const std::string& name)
{
    if (engine::Text* text = _txtInfo.Get())
        text->SetText(models::Localization::Get("map.targetDetails", {"name", name}));
}

} // namespace vorlApp::map
