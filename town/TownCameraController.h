#pragma once

#include "ui/views/ACameraController.h"
#include "ui/views/CameraState.h"

namespace vorlApp::town {

// The town's camera controller.
// FIXME: the least the scene root needs (the default pose and the intro entry point); the town's
// gestures, pan limits, zoom, taps, battle poses and intro flight come with the town view.
class TownCameraController : public scene::ACameraController {
public:
    static const scene::CameraStatePtr STATE_DEFAULT;

    // The opening flight of the first run, when one is due. Nothing yet.
    void PlayIntro();
};

} // namespace vorlApp::town
