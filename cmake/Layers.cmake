# The folders of the client, one layer each, lowest first. A file may include and a target may
# link only its own layer and the layers before it; what a lower layer needs from a higher one is
# an interface of the lower layer that the higher one implements and the executable installs
# (docs/ARCHITECTURE.md). The build (VorlTarget.cmake) and the layering check (CheckLayers.cmake)
# read this one list. Folders that do not exist yet take their place in the order when they come.
set(VORL_LAYERS engine base models core ui town map battle social progression store app)
