#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Time.h"
#include "engine/platform/TimeZone.h"

namespace engine {

// Number, date and text rules of one of the five cultures the game knows: "de-DE", "en-US",
// "es-ES", "fr-FR" and "it-IT", backed by ICU.
//
// Numbers follow the usual standard formats: "N<d>" grouped with d decimals (default 2),
// "F<d>" fixed without grouping, "P<d>" percent of value x 100 in the culture's percent pattern
// ("12 %" in de-DE, "12%" in en-US), "G" the shortest text that reads back as the same double,
// without grouping. Halves round away from zero (2.5 -> 3, -2.5 -> -3), and a value that rounds to
// zero shows no minus sign. Every culture groups from four digits on: ICU alone would write
// "1500" in es-ES, where the game shows "1.500" like in the other cultures.
// Separators are ICU's: fr-FR groups with a narrow no-break space (U+202F), and the percent sign
// of de-DE, es-ES and fr-FR follows a no-break space (U+00A0).
//
// The current culture is one per process: the game sets the culture of its UI thread, and every
// piece of UI work here runs on the main thread. Formatting is safe from any thread.
class Culture {
public:
    enum class DateStyle {
        ShortDate, // en-US "M/d/yyyy", de-DE "dd.MM.yyyy", es-ES fr-FR it-IT "dd/MM/yyyy"
        LongDate,  // en-US "dddd, MMMM d, yyyy", de-DE "dddd, d. MMMM yyyy", ...
        ShortTime, // en-US "h:mm tt", es-ES "H:mm", the others "HH:mm"
        LongTime,  // en-US "h:mm:ss tt", es-ES "H:mm:ss", the others "HH:mm:ss"
        General,   // short date, a blank, short time
    };
    enum class MonthForm { Full, Abbreviated };

    // The culture of that name (letter case ignored); any other name gives "en-US" and a warning.
    static const Culture& Get(std::string_view name);
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);

    ~Culture();
    Culture(const Culture&) = delete;
    Culture& operator=(const Culture&) = delete;

    const std::string& Name() const;
    const std::string& TwoLetterLanguage() const;
    const std::string& DecimalSeparator() const;
    const std::string& GroupSeparator() const;

    // `format` is one of the standard formats above; any other throws std::invalid_argument.
    std::string FormatNumber(double value, std::string_view format) const;
    template<std::integral I>
    std::string FormatNumber(I value, std::string_view format) const
    {
        if constexpr (std::is_signed_v<I>)
            return FormatSigned(static_cast<long long>(value), format);
        else
            return FormatUnsigned(static_cast<unsigned long long>(value), format);
    }
    // Fixed-point with exactly `decimals` decimals (0 to 99), no grouping: the "F<d>" format.
    std::string FormatFixed(double value, int decimals) const;

    std::string FormatDate(DateTime instant, DateStyle style, TimeZoneChoice zone) const;
    // A custom date-time pattern in the usual letters: d dd ddd dddd, M MM MMM MMMM, yy yyyy,
    // H HH h hh, m mm, s ss, f to fffffff, tt; text in single or double quotes and characters
    // after a backslash stand for themselves, "/" is the culture's date separator, and any other
    // character stands for itself. Example: "HH:mm", "dd.MM.yyyy".
    std::string FormatDate(DateTime instant, std::string_view pattern, TimeZoneChoice zone) const;
    // month is 1 to 12; any other throws std::out_of_range.
    std::string MonthName(int month, MonthForm form = MonthForm::Full) const;

    // Upper case by the culture's rules ("ß" becomes "SS"). Invalid UTF-8 becomes U+FFFD.
    std::string ToUpper(std::string_view text) const;
    // The culture's sort order: negative, zero or positive.
    int Compare(std::string_view a, std::string_view b) const;

    struct Impl; // the ICU state; known to the implementation only

private:
    friend class CultureRegistry;
    explicit Culture(std::string_view name);
    std::string FormatSigned(long long value, std::string_view format) const;
    std::string FormatUnsigned(unsigned long long value, std::string_view format) const;

    std::unique_ptr<Impl> _impl;
};

} // namespace engine
