#pragma once

namespace scene::ui {

class ErrorController;
class LoadingScreenController;

struct LoadingScreen {
    LoadingScreenController& controller;
    ErrorController& errors;
};

// The loading scene's screen "LoadingScreen": a canvas at the 1280x720 reference size with the
// title, the story text "Story", the progress bar "ProgressBar" (its "Fill" and "Percent"), the
// low-memory notice "LowMemoryWarning" and, over everything, the error overlay "ErrorOverlay"
// with its panels "NetworkNotReachable" and "InternalJson" (all hidden).
LoadingScreen BuildLoadingScreen();

} // namespace scene::ui
