#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RoadTest.h"
#include "engine/ui/Canvas.h"

namespace engine {
class GameObject;
class OffscreenRenderBackend;
} // namespace engine

namespace roadtest {

// The frame of one thing the tour shows: what the canvases drew, and the same frame drawn again
// without any text's picture when a check first asks for it.
class TourFrame {
public:
    TourFrame(engine::OffscreenRenderBackend& backend, int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    // The graphics the canvases drew, in drawing order.
    const std::vector<engine::DrawnGraphic>& Graphics() const { return _graphics; }
    // The frame without its texts: what lies under each of them.
    const engine::OffscreenRenderBackend& WithoutTexts() const;

private:
    engine::OffscreenRenderBackend& _backend;
    int _width;
    int _height;
    std::vector<engine::DrawnGraphic> _graphics;
    mutable bool _drawnWithoutTexts = false;
};

// One thing the tour shows, drawn.
struct Shown {
    // What it is: "page \"money\"", "HUD place \"BuildingMenu\"", "popup RankUpFeedback", ...
    std::string name;
    // The object its graphics lie below.
    const engine::GameObject& root;
    const TourFrame& frame;
};

// The game scene over the stand-in's fixture world, with a tour that opens, one after the other,
// everything a player can be shown: the HUD and each of its places, every page of the window,
// every window of the fullscreen layer, every page of the construction overlay, the message dialog,
// the feedback queue's popups and result windows (filled from the stand-in's sample events, one
// event at a time), every popup class no sample fills (as its builder leaves it) and every
// tutorial hint. What the folders register is found in their registries, so that what is added
// later is toured without an edit here. Each is drawn offscreen at the size asked for and handed
// to the check.
class UiTourTest : public RoadTest {
protected:
    using Check = std::function<void(const Shown&)>;

    UiTourTest();
    ~UiTourTest() override;

    // Starts the client and answers "initApp" with the fixture world.
    void StartOnFixtureWorld();
    void Tour(int width, int height, const Check& check);

private:
    void Settle();
    void Look(const std::string& name, const engine::GameObject& root, const Check& check);
    void TourHud(const Check& check);
    void TourWindows(const Check& check);
    void TourConstruction(const Check& check);
    void TourDialog(const Check& check);
    void TourFeedback(const Check& check);
    // Shows what the feedback queue holds, one entry after the other, until it is empty; the
    // names of the popup classes it showed are added to seen.
    void DrainFeedback(const std::string& cause, const Check& check, std::vector<std::string>& seen);

    std::unique_ptr<engine::OffscreenRenderBackend> _backend;
};

} // namespace roadtest
