#pragma once

#include "engine/scene/Vector2.h"
#include "town/ASpinningWaresIcon.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vorlApp::town {

// The icon over a producing building (collect its money) or a trade-ware shop (unload the
// transport that has arrived). Its object is tagged "waresIcon"; the town routes taps on it to
// OnClick.
class WaresIcon : public ASpinningWaresIcon {
public:
    static constexpr std::string_view TAG = "waresIcon";
    static constexpr std::string_view DECORATION = "decoration";

    // The building type it belongs to, or "decoration".
    std::string buildingType;

    // What it collects: "money" for a decoration, else the catalogue's resource of its building.
    std::string Resource() const;
    // Money rests at its start rotation; a trade ware stops where it is.
    void StopRotation() override;
    // Money is collected, a trade ware unloaded. pos is the screen point of the tap. Ignored while
    // the request of an earlier tap runs.
    void OnClick(engine::Vector2 pos);
    void TransferWares(engine::Vector2 pos);
    void UnloadTransport(engine::Vector2 pos);

    // What follows a successful collection or unload, from the models of its answer: the flyer of
    // what the town gained since old, and after an unload that left wares in the transport the
    // partial-unload message with the load the transport had (0 when the map no longer listed it).
    static void Collected(const std::string& resource, std::int32_t old, engine::Vector2 pos);
    static void Unloaded(const std::string& wareType, std::int32_t old, std::int32_t load, engine::Vector2 pos);
};

} // namespace vorlApp::town
