/*
 * Formats numbers, changes case and compares text by the rules of five cultures, with ICU doing
 * most of the work. Get looks a name up in a registry that builds a culture on first use and never
 * replaces it, so the references handed out stay good. A number call parses its format string
 * first: general formats are laid out here from plain digits, the others go through WithFormatter
 * to an ICU formatter, cached for small decimal counts. The current culture is one atomic pointer
 * shared by the whole process.
 */
#include "engine/platform/Culture.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include <fmt/format.h>
#include <unicode/dcfmtsym.h>

#include "engine/platform/CultureImpl.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// The position in this list is also the culture's slot in CultureRegistry, and EN_US must stay the
// index of "en-US".
constexpr std::array<std::string_view, 5> NAMES = {"de-DE", "en-US", "es-ES", "fr-FR", "it-IT"};
constexpr std::size_t EN_US = 1;

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The order matters: WithFormatter turns the value into a cache index, and the Culture constructor
// fills the cache in the same order. General stays last because it has no cached formatters.
enum class Kind { Number, Fixed, Percent, General };

struct NumberFormat {
    Kind kind;
    int decimals;
};

// Splits a format into its letter, in either case, and its decimals: "N" gives Number with 2, "f0"
// gives Fixed with 0, and an empty format means General.
NumberFormat ParseFormat(std::string_view format)
{
    if (format.empty())
        return {Kind::General, 0};
    Kind kind;
    switch (std::toupper(static_cast<unsigned char>(format[0]))) {
    case 'N': kind = Kind::Number; break;
    case 'F': kind = Kind::Fixed; break;
    case 'P': kind = Kind::Percent; break;
    case 'G': kind = Kind::General; break;
    default: throw std::invalid_argument(fmt::format("unknown number format \"{}\"", format));
    }
    int decimals = 2;
    std::string_view digits = format.substr(1);
    if (!digits.empty()) {
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), decimals);
        // The whole rest must be one number, so "N2x" fails on the end pointer, "N-1" on the sign
        // check and a huge count on the from_chars error.
        if (error != std::errc() || end != digits.data() + digits.size() || decimals < 0 || decimals > 99)
            throw std::invalid_argument(fmt::format("unknown number format \"{}\"", format));
    }
    // "G" and "G0" pass; a digit count such as "G3" is refused, since GeneralText has no way to
    // limit its digits.
    if (kind == Kind::General && !digits.empty() && decimals != 0)
        throw std::invalid_argument(fmt::format("unsupported number format \"{}\"", format));
    return {kind, decimals};
}

icu::number::LocalizedNumberFormatter MakeFormatter(const icu::Locale& locale, Kind kind, int decimals)
{
    using namespace icu::number;
    auto formatter = NumberFormatter::withLocale(locale)
                         .precision(Precision::fixedFraction(decimals))
                         .roundingMode(UNUM_ROUND_HALFUP) // ICU's "half up" is half away from zero
                         .sign(UNUM_SIGN_NEGATIVE);       // no "-0"
    switch (kind) {
    case Kind::Fixed: return formatter.grouping(UNUM_GROUPING_OFF);
    case Kind::Percent:
        // The percent unit only adds the sign, so the scale does the multiplying: 0.125 with one
        // decimal shows 12.5.
        return formatter.grouping(UNUM_GROUPING_ON_ALIGNED).unit(icu::NoUnit::percent()).scale(Scale::powerOfTen(2));
    default: return formatter.grouping(UNUM_GROUPING_ON_ALIGNED);
    }
}

std::string Symbol(const icu::DecimalFormatSymbols& symbols, icu::DecimalFormatSymbols::ENumberFormatSymbol which)
{
    return ToUtf8(symbols.getSymbol(which));
}

std::string Finish(const icu::number::FormattedNumber& number)
{
    // A failed format call carries its error inside the FormattedNumber, and toString reports it
    // here; that is why the callers do not look at their own status.
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text = number.toString(status);
    if (U_FAILURE(status))
        throw std::runtime_error(fmt::format("number formatting failed: {}", u_errorName(status)));
    return ToUtf8(text);
}

// The shortest digits that read back as the same double, laid out as the "G" format does:
// plain up to 15 integer digits and down to 0.0001, scientific ("1E+15", "1E-05") beyond.
std::string GeneralText(double value, const std::string& decimalSeparator, const std::string& minus)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "\u221E" : minus + "\u221E";
    // Catches negative zero too, which compares equal to 0 and so shows no minus sign.
    if (value == 0)
        return "0";
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back exactly. 1234.5 gives
    // "1.2345e+03", which is taken apart below into the digits "12345" and the exponent 3.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c != '.')
            digits += c;
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    // from_chars accepts a minus sign but no plus sign, so the plus has to go first.
    if (!exponentText.empty() && exponentText[0] == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    std::string out = value < 0 ? minus : std::string();
    if (exponent >= 15 || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1)
            out += decimalSeparator + digits.substr(1);
        // The exponent gets at least two digits: -5 is written "E-05".
        out += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    } else if (exponent < 0) {
        // 0.05 has the digits "5" and the exponent -2, so one zero goes between the separator and
        // the digits.
        out += "0" + decimalSeparator + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        // Too few digits are filled up with zeros: 1200 has the digits "12" and the exponent 3, so
        // four integer digits are needed and two zeros are added. 12.5 takes the other branch and
        // is split after two digits.
        if (digits.size() <= integerDigits) {
            out += digits + std::string(integerDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, integerDigits) + decimalSeparator + digits.substr(integerDigits);
        }
    }
    return out;
}

} // namespace

std::string ToUtf8(const icu::UnicodeString& text)
{
    std::string out;
    text.toUTF8String(out);
    return out;
}

icu::UnicodeString FromUtf8(std::string_view text)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

Culture::Culture(std::string_view name) : _impl(std::make_unique<Impl>())
{
    auto& c = *_impl;
    c.name = std::string(name);
    c.language = c.name.substr(0, 2);
    UErrorCode status = U_ZERO_ERROR;
    c.locale = icu::Locale::forLanguageTag(c.name, status);
    icu::DecimalFormatSymbols symbols(c.locale, status);
    // ICU calls do nothing once status holds a failure, so this one check covers both the locale
    // and the symbols.
    if (U_FAILURE(status))
        throw std::runtime_error(fmt::format("ICU has no data for {}: {}", c.name, u_errorName(status)));
    c.decimalSeparator = Symbol(symbols, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
    c.groupSeparator = Symbol(symbols, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
    c.minusSign = Symbol(symbols, icu::DecimalFormatSymbols::kMinusSignSymbol);
    // Fills the cache kind by kind, with the decimals ascending inside each kind, which is the
    // layout WithFormatter computes its index from.
    for (Kind kind : {Kind::Number, Kind::Fixed, Kind::Percent}) {
        for (int decimals = 0; decimals < Impl::CACHED_DECIMALS; ++decimals)
            c.numberFormatters.push_back(MakeFormatter(c.locale, kind, decimals));
    }
    // Must come after name and locale are set, because SetUpDates reads both.
    c.SetUpDates();
}

// Defined here because the unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
Culture::~Culture() = default;

// The five cultures, each made on its first use and kept for the whole run: a culture holds
// formatters, a collator and date formats, and ICU's data for them stays in memory once read.
class CultureRegistry {
public:
    // Runs while TheRegistry's static is still being built, so nothing in the Culture constructor
    // may call Get, Current or SetCurrent: that would enter the same initialisation again.
    CultureRegistry() { current = &At(EN_US); }

    const Culture& At(std::size_t index)
    {
        // Threads asking for the same culture wait until it is built. If the constructor throws,
        // the flag stays unset and the next call tries again. Plain new is used because
        // make_unique cannot reach the private constructor.
        std::call_once(made[index], [&] { cultures[index] = std::unique_ptr<Culture>(new Culture(NAMES[index])); });
        return *cultures[index];
    }

    // Does not own the culture; it points at one held in the array below.
    std::atomic<const Culture*> current{nullptr};

private:
    std::array<std::once_flag, NAMES.size()> made;
    std::array<std::unique_ptr<Culture>, NAMES.size()> cultures;
};

namespace {

CultureRegistry& TheRegistry()
{
    static CultureRegistry registry;
    return registry;
}

} // namespace

const Culture& Culture::Get(std::string_view name)
{
    auto& registry = TheRegistry();
    for (std::size_t i = 0; i < NAMES.size(); ++i) {
        if (EqualsIgnoringCase(name, NAMES[i]))
            return registry.At(i);
    }
    Log::Warning(fmt::format("unknown culture \"{}\"; using en-US", name));
    return registry.At(EN_US);
}

const Culture& Culture::Current()
{
    return *TheRegistry().current.load();
}

void Culture::SetCurrent(const Culture& culture)
{
    TheRegistry().current = &culture;
}

const std::string& Culture::Name() const
{
    return _impl->name;
}

const std::string& Culture::TwoLetterLanguage() const
{
    return _impl->language;
}

const std::string& Culture::DecimalSeparator() const
{
    return _impl->decimalSeparator;
}

const std::string& Culture::GroupSeparator() const
{
    return _impl->groupSeparator;
}

namespace {

// Hands the matching ICU formatter to the callback. Both a General kind and negative decimals
// would give a wrong index, so callers deal with General first and pass only decimals already
// checked to be 0 to 99.
template<class Format>
std::string WithFormatter(const Culture::Impl& c, Kind kind, int decimals, Format format)
{
    if (decimals < Culture::Impl::CACHED_DECIMALS) {
        // Percent with one decimal, for example, sits at 2 * CACHED_DECIMALS + 1.
        const auto index = static_cast<std::size_t>(kind) * Culture::Impl::CACHED_DECIMALS + static_cast<std::size_t>(decimals);
        return format(c.numberFormatters[index]);
    }
    // Higher decimal counts get a formatter built for this one call.
    return format(MakeFormatter(c.locale, kind, decimals));
}

} // namespace

std::string Culture::FormatNumber(double value, std::string_view format) const
{
    const NumberFormat parsed = ParseFormat(format);
    if (parsed.kind == Kind::General)
        return GeneralText(value, _impl->decimalSeparator, _impl->minusSign);
    return WithFormatter(*_impl, parsed.kind, parsed.decimals, [&](const auto& formatter) {
        UErrorCode status = U_ZERO_ERROR;
        return Finish(formatter.formatDouble(value, status));
    });
}

std::string Culture::FormatSigned(long long value, std::string_view format) const
{
    const NumberFormat parsed = ParseFormat(format);
    if (parsed.kind == Kind::General) {
        std::string digits = std::to_string(value);
        // Swaps the ASCII minus for the culture's own. Working on the text avoids negating the
        // value, which would overflow for the smallest long long.
        return value < 0 ? _impl->minusSign + digits.substr(1) : digits;
    }
    return WithFormatter(*_impl, parsed.kind, parsed.decimals, [&](const auto& formatter) {
        UErrorCode status = U_ZERO_ERROR;
        return Finish(formatter.formatInt(value, status));
    });
}

std::string Culture::FormatUnsigned(unsigned long long value, std::string_view format) const
{
    const NumberFormat parsed = ParseFormat(format);
    std::string digits = std::to_string(value);
    if (parsed.kind == Kind::General)
        return digits;
    return WithFormatter(*_impl, parsed.kind, parsed.decimals, [&](const auto& formatter) {
        UErrorCode status = U_ZERO_ERROR;
        // Goes in as decimal text because formatInt takes a signed 64-bit value, which cannot hold
        // the upper half of the unsigned range.
        return Finish(formatter.formatDecimal(icu::StringPiece(digits), status));
    });
}

std::string Culture::FormatFixed(double value, int decimals) const
{
    if (decimals < 0 || decimals > 99)
        throw std::invalid_argument(fmt::format("FormatFixed: {} decimals", decimals));
    return WithFormatter(*_impl, Kind::Fixed, decimals, [&](const auto& formatter) {
        UErrorCode status = U_ZERO_ERROR;
        return Finish(formatter.formatDouble(value, status));
    });
}

std::string Culture::ToUpper(std::string_view text) const
{
    icu::UnicodeString unicode = FromUtf8(text);
    unicode.toUpper(_impl->locale);
    return ToUtf8(unicode);
}

int Culture::Compare(std::string_view a, std::string_view b) const
{
    // Held through both the creation and the comparison, so two threads never make the collator
    // twice.
    std::lock_guard lock(_impl->collatorMutex);
    UErrorCode status = U_ZERO_ERROR;
    // Made on the first comparison: its rules are a good part of ICU's data, and few runs sort text.
    if (!_impl->collator && !_impl->collatorFailed) {
        _impl->collator.reset(icu::Collator::createInstance(_impl->locale, status));
        if (U_FAILURE(status) || !_impl->collator) {
            Log::Error(fmt::format("ICU has no collation for {}: {}; texts compare by their bytes", _impl->name, u_errorName(status)));
            _impl->collator.reset();
            // Remembers the failure, so the error is logged once per culture and later calls go
            // straight to the byte comparison.
            _impl->collatorFailed = true;
        }
        status = U_ZERO_ERROR;
    }
    if (!_impl->collator)
        return a.compare(b) < 0 ? -1 : a.compare(b) > 0 ? 1 : 0;
    UCollationResult result = _impl->collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
        icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    if (U_FAILURE(status))
        return a.compare(b);
    return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

} // namespace engine
