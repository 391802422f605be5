#pragma once

#include "engine/event/Event.h"

#include <cstdint>
#include <string>

namespace vorlApp::town {

// The message boxes of a store that cannot take what the player collects.
class StorageMessages {
public:
    // "town.storage.full.title" over "town.storage.full.text" with "resourcename" = the text of the
    // resource's name.
    static void ShowStorageFull(const std::string& resource);
    // After an unload that left part of the load in the transport: "town.storage.full.title" over
    // "outpost.unload.partial" with "wares" (the amount unloaded), "maxWares" (the load before),
    // "wareType" (the ware's text) and "depotType" (the text of "building." + its shop + ".name").
    static void ShowPartialUnload(std::int32_t wares, std::int32_t maxWares, const std::string& wareType);

    // Every message shown, with its title and text (the message box shows it once the UI is ready).
    static inline engine::Event<const std::string&, const std::string&> Shown{"StorageMessages.Shown"};

private:
    static void Show(const std::string& title, const std::string& message);
};

} // namespace vorlApp::town
