#pragma once

namespace vorlApp::models {
class Duel;
}

namespace scene::ui {

// What the scene root asks of the duel page "pvpDetails", whose class belongs to the battles above
// it: take the duel the server drew before the page shows (a typed show of this interface).
class IDuelPage {
public:
    static constexpr const char* TAG = "pvpDetails";
    static constexpr const char* TYPE_NAME = "IDuelPage";

    virtual ~IDuelPage() = default;

    virtual void UpdateData(const vorlApp::models::Duel& duel) = 0;
};

} // namespace scene::ui
