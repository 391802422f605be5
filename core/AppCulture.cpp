/*
 * Turns a language code into one of five cultures and publishes it in two places: PlayerCulture,
 * which App::Culture reads back, and the thread's culture, which formatting follows. SetupCulture
 * drives this and takes the culture from GetCulture, which prefers the code in the preferences.
 * When none is stored, SetLanguage derives one from the system language and saves it, so later
 * runs find it there.
 */
#include "core/App.h"

#include "base/Debug.h"
#include "base/PlayerCulture.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Preferences.h"

// The player's culture: picked once at start from the stored or the system language.

namespace vorlApp {
namespace {

// The stored language codes and the cultures they select.
const char* CultureOfCode(std::string_view code)
{
    if (code == "de")
        return "de-DE";
    if (code == "en")
        return "en-US";
    if (code == "es")
        return "es-ES";
    if (code == "fr")
        return "fr-FR";
    if (code == "it")
        return "it-IT";
    return nullptr;
}

} // namespace

const engine::Culture& App::Culture()
{
    return core::PlayerCulture::Current();
}

void App::SetCulture(const engine::Culture& culture)
{
    core::PlayerCulture::Set(&culture);
}

void App::SetupCulture(bool paymentReady)
{
    const engine::Culture& culture = GetCulture();
    core::PlayerCulture::Set(&culture);
    ChangeThreadCulture(paymentReady ? culture : engine::Culture::Get("en-US"));
}

const engine::Culture& App::GetCulture()
{
    auto& preferences = engine::Preferences::Instance();
    // A stored "pt" matches no culture and is deleted, so the second pass finds no code and asks
    // SetLanguage. The loop ends because CultureOfCode knows each code GetLanguage can return; a
    // language added there needs its entry in CultureOfCode too.
    for (;;) {
        std::string code = preferences.GetString(LANGUAGE_KEY);
        if (code.empty())
            code = SetLanguage();
        if (const char* culture = CultureOfCode(code))
            return engine::Culture::Get(culture);
        core::Debug::LogWarning("the stored language is none of the five; the system's is taken");
        preferences.DeleteKey(LANGUAGE_KEY);
    }
}

std::string App::GetLanguage()
{
    std::string system = engine::DeviceServices::Instance().SystemLanguage();
    if (system == "fr" || system == "de" || system == "it" || system == "es")
        return system;
    return "en";
}

std::string App::SetLanguage()
{
    std::string code = GetLanguage();
    engine::Preferences::Instance().SetString(LANGUAGE_KEY, code);
    engine::Preferences::Instance().Save();
    return code;
}

void App::ChangeThreadCulture(const engine::Culture& culture)
{
    engine::Culture::SetCurrent(culture);
}

} // namespace vorlApp
