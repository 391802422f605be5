/*
 * Converts between pictures in memory and PNG through the functions in Loaded(). Writing uses
 * libpng's classic interface: WritePng prepares RGBA rows and the file, WriteImage runs libpng,
 * and a failure travels from OnError by longjmp back into WriteImage, with its text in a
 * WriteFailure. Reading uses the simplified png_image interface, which reports failures by return
 * value and a message in the image, so it needs no jump.
 */
#include "engine/render/PngFile.h"

#include "engine/platform/LoadedLibraries.h"

#include <SDL.h>
#include <png.h>

#include <fmt/format.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace engine {
namespace {

// A plain array rather than a string, so that the text can be filled in just before a longjmp;
// longer messages are cut to 255 characters.
struct WriteFailure {
    char message[256] = {};
};

// libpng requires that an error handler does not return. The jump lands at the setjmp in
// WriteImage, which frees the write structures.
void OnError(png_structp png, png_const_charp message)
{
    auto* failure = static_cast<WriteFailure*>(engine::Loaded().png_get_error_ptr(png));
    std::snprintf(failure->message, sizeof failure->message, "%s", message);
    engine::Loaded().png_longjmp(png, 1);
}

// Given to libpng in place of its default handler, which prints warnings to stderr.
void OnWarning(png_structp, png_const_charp) { }

// libpng leaves this function by longjmp when it fails: nothing in it may need a destructor.
bool WriteImage(std::FILE* file, int width, int height, png_bytepp rows, WriteFailure& failure)
{
    png_structp png = engine::Loaded().png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, OnError, OnWarning);
    if (!png) {
        std::snprintf(failure.message, sizeof failure.message, "libpng could not start writing");
        return false;
    }
    png_infop info = engine::Loaded().png_create_info_struct(png);
    if (!info) {
        engine::Loaded().png_destroy_write_struct(&png, nullptr);
        std::snprintf(failure.message, sizeof failure.message, "libpng could not start writing");
        return false;
    }
    // This is what the png_jmpbuf macro stands for, written out so that the call goes through the
    // loaded library. setjmp gives 0 at first, and 1 when OnError jumps back from a call below.
    if (setjmp(*engine::Loaded().png_set_longjmp_fn(png, longjmp, sizeof(std::jmp_buf)))) {
        engine::Loaded().png_destroy_write_struct(&png, &info);
        return false;
    }
    engine::Loaded().png_init_io(png, file);
    engine::Loaded().png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
        PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    engine::Loaded().png_write_info(png, info);
    engine::Loaded().png_write_image(png, rows);
    engine::Loaded().png_write_end(png, nullptr);
    engine::Loaded().png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::optional<std::string> WritePng(SDL_Surface& surface, const std::string& path)
{
    // The picture's bytes in the file's order, red first.
    std::unique_ptr<SDL_Surface, decltype(engine::Loaded().SDL_FreeSurface)> converted(nullptr, engine::Loaded().SDL_FreeSurface);
    SDL_Surface* source = &surface;
    // A surface already in this format is used directly; converted then stays null and the
    // caller's surface is not freed.
    if (surface.format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(engine::Loaded().SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted)
            return std::string(engine::Loaded().SDL_GetError());
        source = converted.get();
    }
    if (SDL_MUSTLOCK(source) && engine::Loaded().SDL_LockSurface(source) != 0)
        return std::string(engine::Loaded().SDL_GetError());
    // The row pointers live here and not in WriteImage, because a longjmp there would skip the
    // vector's destructor. Rows are found by pitch, which may be larger than width * 4.
    std::vector<png_bytep> rows(static_cast<std::size_t>(source->h));
    for (int y = 0; y < source->h; ++y)
        rows[static_cast<std::size_t>(y)] = static_cast<png_bytep>(source->pixels) + static_cast<std::ptrdiff_t>(y) * source->pitch;

    std::optional<std::string> error;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = std::strerror(errno);
    } else {
        WriteFailure failure;
        const bool written = WriteImage(file, source->w, source->h, rows.data(), failure);
        // Buffered bytes may reach the disk only at the close, so a failed fclose counts as a
        // failed write. libpng's own message takes precedence.
        const bool closed = std::fclose(file) == 0;
        if (!written)
            error = failure.message;
        else if (!closed)
            error = std::strerror(errno);
    }
    if (SDL_MUSTLOCK(source))
        engine::Loaded().SDL_UnlockSurface(source);
    return error;
}

Expected<std::shared_ptr<Bitmap>> ReadPng(std::string_view bytes, std::size_t maxPixels)
{
    const LoadedFunctions& png = Loaded();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png.png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        std::string why = image.message;
        png.png_image_free(&image);
        return Unexpected("not a readable PNG picture: " + why);
    }
    // The size comes from the header and is checked before the bitmap is allocated. Widening
    // before the multiplication keeps two 32-bit sides from wrapping where size_t has 64 bits.
    const std::size_t pixels = std::size_t{image.width} * image.height;
    if (image.width == 0 || image.height == 0 || pixels > maxPixels) {
        png.png_image_free(&image);
        return Unexpected(fmt::format("a PNG picture of {}x{} pixels is larger than {} pixels", image.width, image.height, maxPixels));
    }
    image.format = PNG_FORMAT_RGBA;
    auto bitmap = std::make_shared<Bitmap>(static_cast<int>(image.width), static_cast<int>(image.height));
    // The bitmap's pixels are RGBA bytes, rows from the top: the layout this format asks for.
    static_assert(sizeof(Color32) == 4);
    // A row stride of 0 means tightly packed rows, here width * 4 bytes. Failure drops the partly
    // filled bitmap with its shared pointer.
    if (!png.png_image_finish_read(&image, nullptr, bitmap->Data(), 0, nullptr)) {
        std::string why = image.message;
        png.png_image_free(&image);
        return Unexpected("a damaged PNG picture: " + why);
    }
    png.png_image_free(&image);
    bitmap->Touch();
    return bitmap;
}

} // namespace engine
