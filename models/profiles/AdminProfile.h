#pragma once

#include "engine/codec/Json.h"
#include "models/profiles/IAdminProfile.h"

#include <string>

namespace vorlApp::models::profiles {

// The administration as the writer of a message ("$type" "admin"). Name and picture are fixed;
// values given for them are ignored.
class AdminProfile : public virtual IAdminProfile {
public:
    static constexpr const char* IMAGE = "1.1.1";

    // The text "admin".
    std::string name() const override;
    void SetName(std::string) override {}
    std::string image() const override { return IMAGE; }
    void SetImage(std::string) override {}

    void Accept(IProfileView& view) const override;
};

// The record has no members of its own.
void from_json(const engine::Json& json, AdminProfile& profile);

} // namespace vorlApp::models::profiles
