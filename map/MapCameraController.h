#pragma once

#include "ui/views/ACameraController.h"
#include "ui/views/CameraState.h"

namespace vorlApp::map {

// The world map's camera controller.
// FIXME: the least the scene root needs (the default pose); the map's gestures, pan limits, zoom,
// taps and its other poses come with the map view.
class MapCameraController : public scene::ACameraController {
public:
    static const scene::CameraStatePtr STATE_DEFAULT;
};

} // namespace vorlApp::map
