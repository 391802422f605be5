#pragma once

#include "engine/codec/Json.h"
#include "models/profiles/INpcProfile.h"

#include <string>

namespace vorlApp::models::profiles {

// A computer-controlled opponent ("$type" "npc"). Its name comes from the text table by faction
// and its picture is fixed; values given for either are ignored.
class NpcProfile : public virtual INpcProfile {
public:
    static constexpr const char* IMAGE = "1.1.1";

    NpcProfile() = default;
    // The client builds "mafia" (ordinary opponents) and "scarecrow" (the Halloween boss) itself.
    explicit NpcProfile(std::string faction) : _faction(std::move(faction)) {}

    // The text "npc" for "lobos" and "mafia", "HalloweenEvent.bossSector.bossName" for
    // "scarecrow". Throws NotImplementedException for any other faction.
    std::string name() const override;
    void SetName(std::string) override {}
    std::string image() const override { return IMAGE; }
    void SetImage(std::string) override {}
    std::string faction() const override { return _faction; }
    void SetFaction(std::string faction) override { _faction = std::move(faction); }

    void Accept(IProfileView& view) const override;

    // Reads "faction"; "name" and "image" are ignored.
    friend void from_json(const engine::Json& json, NpcProfile& profile);

private:
    std::string _faction;
};

} // namespace vorlApp::models::profiles
