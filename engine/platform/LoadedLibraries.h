#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <png.h>

namespace engine {

// Every function the engine calls of SDL, SDL_ttf and libpng.
#define VORL_LOADED_FUNCTIONS(X) \
    X(SDL_AudioInit) \
    X(SDL_AudioQuit) \
    X(SDL_CloseAudioDevice) \
    X(SDL_ConvertSurfaceFormat) \
    X(SDL_CreateRGBSurfaceWithFormat) \
    X(SDL_CreateRenderer) \
    X(SDL_CreateSoftwareRenderer) \
    X(SDL_CreateTexture) \
    X(SDL_CreateWindow) \
    X(SDL_DestroyRenderer) \
    X(SDL_DestroyTexture) \
    X(SDL_DestroyWindow) \
    X(SDL_FreeSurface) \
    X(SDL_GetCurrentAudioDriver) \
    X(SDL_GetError) \
    X(SDL_GL_GetProcAddress) \
    X(SDL_GetQueuedAudioSize) \
    X(SDL_GetRGBA) \
    X(SDL_GetRendererInfo) \
    X(SDL_GetRendererOutputSize) \
    X(SDL_GetWindowFlags) \
    X(SDL_GetWindowID) \
    X(SDL_GetWindowSize) \
    X(SDL_HasScreenKeyboardSupport) \
    X(SDL_InitSubSystem) \
    X(SDL_LockSurface) \
    X(SDL_OpenAudioDevice) \
    X(SDL_PauseAudioDevice) \
    X(SDL_PollEvent) \
    X(SDL_QueueAudio) \
    X(SDL_QuitSubSystem) \
    X(SDL_RenderClear) \
    X(SDL_RenderCopy) \
    X(SDL_RenderFillRect) \
    X(SDL_RenderGeometryRaw) \
    X(SDL_RenderPresent) \
    X(SDL_RenderReadPixels) \
    X(SDL_RenderSetClipRect) \
    X(SDL_SetRenderDrawBlendMode) \
    X(SDL_SetRenderDrawColor) \
    X(SDL_SetRenderTarget) \
    X(SDL_SetTextureAlphaMod) \
    X(SDL_SetTextureBlendMode) \
    X(SDL_SetTextureColorMod) \
    X(SDL_StartTextInput) \
    X(SDL_StopTextInput) \
    X(SDL_UnlockSurface) \
    X(SDL_UpdateTexture) \
    X(SDL_WasInit) \
    X(TTF_CloseFont) \
    X(TTF_FontAscent) \
    X(TTF_FontDescent) \
    X(TTF_FontHeight) \
    X(TTF_FontLineSkip) \
    X(TTF_GetFontKerningSizeGlyphs32) \
    X(TTF_GlyphIsProvided32) \
    X(TTF_GlyphMetrics32) \
    X(TTF_Init) \
    X(TTF_OpenFont) \
    X(TTF_Quit) \
    X(TTF_RenderGlyph32_Blended) \
    X(TTF_SetFontHinting) \
    X(TTF_SetFontSize) \
    X(TTF_WasInit) \
    X(png_create_info_struct) \
    X(png_create_write_struct) \
    X(png_destroy_write_struct) \
    X(png_get_error_ptr) \
    X(png_image_begin_read_from_memory) \
    X(png_image_finish_read) \
    X(png_image_free) \
    X(png_init_io) \
    X(png_longjmp) \
    X(png_set_IHDR) \
    X(png_set_longjmp_fn) \
    X(png_write_end) \
    X(png_write_image) \
    X(png_write_info) \

// The drawing, font, sound and picture libraries, loaded when first needed rather than with the
// program: a headless run calls none of them, and SDL as Debian builds it brings some 45 libraries
// for windows, sound and input with it (about 5 MB of resident memory).
struct LoadedFunctions {
#define VORL_LOADED_POINTER(name) decltype(&::name) name = nullptr;
    VORL_LOADED_FUNCTIONS(VORL_LOADED_POINTER)
#undef VORL_LOADED_POINTER
};

// Loads the libraries at the first call, from any thread. Throws std::runtime_error naming the
// library or function that could not be loaded.
const LoadedFunctions& Loaded();

} // namespace engine
