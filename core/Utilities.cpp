/*
 * Turns spans, instants and numbers into short texts for the player, checks e-mail addresses,
 * inflates gzip data and copies streams. The formatters take separators and date styles from the
 * current culture and words from the localization, so their results change with both. The helpers
 * are independent of each other and keep no state between calls, except the e-mail pattern, which
 * is compiled once on first need.
 */
#include "core/Utilities.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <memory>
#include <ostream>

// Must stand before pcre2.h is included; 8 selects the functions that work on bytes, as UTF-8 text
// needs.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/format.h>
#include <pcre2.h>

#include "base/Debug.h"
#include "engine/codec/Gzip.h"
#include "engine/codec/Utf8.h"
#include "engine/platform/Culture.h"
#include "models/Localization.h"

namespace vorlApp::core {
namespace {

using namespace std::chrono;

// Longest span a TimeSpan holds, in milliseconds.
constexpr double MAX_MILLISECONDS = static_cast<double>(engine::TimeSpan::max().count() / 1000);

std::string Text(std::string_view key)
{
    return models::Localization::Get(key);
}

// `value` cut down to `decimals` decimals (floor, so negative figures move away from zero),
// written with the culture's separator. The cut is made on the decimal digits of the value rounded
// to nine significant digits: 4100 x 0.001 is 4.0999999999999996 in binary, which must read 4.10.
std::string CutDown(double value, int decimals, const engine::Culture& culture)
{
    if (!std::isfinite(value))
        return culture.FormatNumber(value, "N0");
    // Precision 8 gives one digit before the point and eight after. 4.0999999999999996 becomes
    // 4.10000000e+00, hence digits 410000000 and exponent 0, and two decimals keep 410, written
    // 4.10.
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 8).ptr;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c != '.')
            digits += c;
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    // std::from_chars does not accept a leading plus sign.
    if (!exponentText.empty() && exponentText.front() == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    // The digit of weight 10^p.
    auto digitAt = [&](int p) -> char {
        const int index = exponent - p;
        // Places above the leading digit or past the ninth read as 0: for 0.05 the exponent is -2,
        // so the places 1, 0.1 and 0.01 give 0, 0 and 5.
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)] : '0';
    };
    std::string kept; // every digit down to 10^-decimals, most significant first
    // Starting no lower than the units place guarantees a digit before the separator.
    for (int p = std::max(exponent, 0); p >= -decimals; --p)
        kept += digitAt(p);
    bool dropped = false;
    for (int index = exponent + decimals + 1; index < static_cast<int>(digits.size()); ++index)
        dropped = dropped || (index >= 0 && digits[static_cast<std::size_t>(index)] != '0');

    const bool negative = value < 0;
    // The floor of a negative value is one step further from zero when something was cut off. At
    // two decimals -1.239 keeps 123, which becomes 124 and reads -1.24. With -9.999 the carry runs
    // through 999 and puts a 1 in front: 1000, read as -10.00.
    if (negative && dropped) {
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i)
            kept[static_cast<std::size_t>(i)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[static_cast<std::size_t>(i)];
    }
    // Counted after the carry, which may have added a digit.
    const std::size_t integerDigits = kept.size() - static_cast<std::size_t>(decimals);
    std::string out = negative && kept.find_first_not_of('0') != std::string::npos ? "-" : "";
    out += kept.substr(0, integerDigits);
    if (decimals > 0)
        out += culture.DecimalSeparator() + kept.substr(integerDigits);
    return out;
}

// Owns the compiled e-mail pattern. When compiling fails the error is logged and both pointers
// stay null, which PCRE2's free functions accept; callers must test code before matching.
struct CompiledPattern {
    pcre2_code* code = nullptr;
    pcre2_match_context* context = nullptr;
    CompiledPattern()
    {
        int error = 0;
        PCRE2_SIZE offset = 0;
        code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(Utilities::VALID_EMAIL_REGEX_REWRITTEN), PCRE2_ZERO_TERMINATED,
            PCRE2_UTF | PCRE2_UCP | PCRE2_CASELESS, &error, &offset, nullptr);
        if (!code) {
            PCRE2_UCHAR message[256];
            pcre2_get_error_message(error, message, sizeof message);
            Debug::LogError(fmt::format("e-mail pattern does not compile at {}: {}", offset,
                reinterpret_cast<const char*>(message)));
            return;
        }
        // The length check keeps subjects short; this bounds the work even so.
        context = pcre2_match_context_create(nullptr);
        // A match that goes over this limit ends with a negative error code, so IsValidEmail
        // answers false.
        pcre2_set_match_limit(context, 200000);
    }
    ~CompiledPattern()
    {
        pcre2_match_context_free(context);
        pcre2_code_free(code);
    }
};

} // namespace

// Shows the two largest useful units and drops the rest without rounding: 93784 seconds are 1 day,
// 2 hours, 3 minutes and 4 seconds and read 01d 02h; 3725 seconds read 01h 02m. From 100 days on
// only the days are shown.
std::string Utilities::FormatTime(engine::TimeSpan span)
{
    if (span <= engine::TimeSpan::zero())
        return "00m 00s";
    const auto d = duration_cast<days>(span).count();
    const auto h = duration_cast<hours>(span % days(1)).count();
    const auto m = duration_cast<minutes>(span % hours(1)).count();
    const auto s = duration_cast<seconds>(span % minutes(1)).count();
    if (d >= 100)
        return fmt::format("{}d", d);
    if (d > 0)
        return fmt::format("{:02}d {:02}h", d, h);
    if (h <= 0)
        return fmt::format("{:02}m {:02}s", m, s);
    return fmt::format("{:02}h {:02}m", h, m);
}

std::string Utilities::FormatTime(double seconds)
{
    if (!(seconds > 0)) // also NaN
        return "00m 00s";
    // Rounding to milliseconds first lets 59.9996 seconds read 01m 00s instead of 00m 59s.
    const double ms = std::round(seconds * 1000.0);
    // Also catches infinity, which must not reach the integer cast below.
    if (ms >= MAX_MILLISECONDS) // longer than any span: show the longest
        return FormatTime(engine::TimeSpan::max());
    return FormatTime(duration_cast<engine::TimeSpan>(milliseconds(static_cast<long long>(ms))));
}

std::string Utilities::GetNaturalTime(engine::DateTime instant)
{
    return GetNaturalTime(instant, engine::SystemClock().UtcNow(), engine::TimeZoneChoice::Local);
}

// Compares calendar days in the given zone, not elapsed hours: an instant at 23:50 seen at 00:10
// counts as yesterday after only twenty minutes. Any other day, a future one included, gets the
// general date format.
std::string Utilities::GetNaturalTime(engine::DateTime instant, engine::DateTime now, engine::TimeZoneChoice zone)
{
    const engine::Culture& culture = engine::Culture::Current();
    const sys_days date(engine::CalendarDate(instant, zone));
    const sys_days today(engine::CalendarDate(now, zone));
    using Style = engine::Culture::DateStyle;
    if (date == today)
        return Text("today") + " " + culture.FormatDate(instant, Style::ShortTime, zone);
    if (date == today - days(1))
        return Text("yesterday") + " " + culture.FormatDate(instant, Style::ShortTime, zone);
    return culture.FormatDate(instant, Style::General, zone);
}

std::string Utilities::ShortNum(double num, bool isSigned)
{
    const engine::Culture& culture = engine::Culture::Current();
    const double magnitude = std::fabs(num);
    std::string text;
    // Written as a negation so that NaN takes this branch too.
    if (!(magnitude >= 1000)) {
        text = culture.FormatNumber(num, "N0");
    } else {
        double factor = 0.000000001;
        const char* suffix = "shortNum_billion";
        if (magnitude < 1000000) {
            factor = 0.001;
            suffix = "shortNum_thousand";
        } else if (magnitude < 1000000000) {
            factor = 0.000001;
            suffix = "shortNum_million";
        }
        const double scaled = num * factor;
        const double scaledMagnitude = std::fabs(scaled);
        // Keeps about three digits: 1234567 gives 1.23, 12345 gives 12.3 and 123456 gives 123,
        // each followed by its suffix. Because CutDown never rounds a positive value up, 999999
        // reads 999 thousand, not 1000.
        const int decimals = scaledMagnitude < 10 ? 2 : scaledMagnitude < 100 ? 1 : 0;
        text = CutDown(scaled, decimals, culture) + Text(suffix);
    }
    // Negative numbers already carry their sign, and zero gets none.
    if (isSigned && num > 0)
        text.insert(0, "+");
    return text;
}

bool Utilities::ShouldValidateEmail(std::string_view email)
{
    return engine::Utf16Length(email) > 5 && email.find('@') != std::string_view::npos;
}

bool Utilities::IsValidEmail(std::string_view email)
{
    // Length first: it also keeps the pattern's back-tracking small.
    const std::size_t length = engine::Utf16Length(email);
    if (length < EMAIL_MIN_LENGTH || length > EMAIL_MAX_LENGTH)
        return false;
    static const CompiledPattern pattern;
    // If the pattern did not compile, every address is reported as not valid.
    if (!pattern.code)
        return false;
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(pattern.code, nullptr), &pcre2_match_data_free);
    // Invalid UTF-8 makes the match fail with an error, which counts as "not valid".
    const int result = pcre2_match(pattern.code, reinterpret_cast<PCRE2_SPTR>(email.data()), email.size(), 0, 0,
        match.get(), pattern.context);
    return result >= 0;
}

engine::Expected<std::string> Utilities::Unzip(std::string_view compressed)
{
    return engine::GzipInflate(compressed, UNZIP_LIMIT);
}

// The last read usually comes up short and sets the fail state together with end of file, yet its
// bytes are in the buffer. They are therefore written by gcount before the loop looks at the
// stream again. An empty source writes nothing.
void Utilities::CopyTo(std::istream& source, std::ostream& destination)
{
    char buffer[COPY_BLOCK_SIZE];
    while (source) {
        source.read(buffer, sizeof buffer);
        const std::streamsize n = source.gcount();
        if (n > 0 && !destination.write(buffer, n))
            throw std::ios_base::failure("CopyTo: writing failed");
    }
    // Only bad() marks a real read error; fail() is also set by an ordinary end of file.
    if (source.bad())
        throw std::ios_base::failure("CopyTo: reading failed");
}

} // namespace vorlApp::core
