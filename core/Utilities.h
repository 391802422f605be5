#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "engine/platform/Expected.h"
#include "engine/platform/Time.h"
#include "engine/platform/TimeZone.h"

namespace vorlApp::core {

// The short texts the game shows for durations, dates and large amounts, the e-mail check, the
// gzip text decoder and a stream copy. Numbers and dates follow the current culture; the words
// ("today", the amount suffixes) come from the text table.
class Utilities {
public:
    // The e-mail pattern as the game defines it. It uses conditional groups, which PCRE2 reads
    // differently, so IsValidEmail matches VALID_EMAIL_REGEX_REWRITTEN, the same check without them.
    static constexpr const char* VALID_EMAIL_REGEX =
        R"re(^(?(")(".+?(?<!\\)"@)|(([0-9a-z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`\{\}\|~\w])*)(?<=[0-9a-z])@))(?(\[)(\[(\d{1,3}\.){3}\d{1,3}\])|(([0-9a-z][-\w]*[0-9a-z]*\.)+[a-z0-9][\-a-z0-9]{0,22}[a-z0-9]))$)re";
    // Each "(?(x)yes|no)", whose condition x is a look-ahead, is written "(?:(?=x)yes|(?!x)no)";
    // and "\w" is spelled out as the word characters the pattern was written for (letters,
    // non-spacing marks, decimal digits, connector punctuation), as PCRE2's own \w counts other
    // numerals and leaves marks out.
    static constexpr const char* VALID_EMAIL_REGEX_REWRITTEN =
        R"re(^(?:(?=")(".+?(?<!\\)"@)|(?!")(([0-9a-z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`\{\}\|~\p{L}\p{Mn}\p{Nd}\p{Pc}])*)(?<=[0-9a-z])@))(?:(?=\[)(\[(\d{1,3}\.){3}\d{1,3}\])|(?!\[)(([0-9a-z][-\p{L}\p{Mn}\p{Nd}\p{Pc}]*[0-9a-z]*\.)+[a-z0-9][\-a-z0-9]{0,22}[a-z0-9]))$)re";
    static constexpr std::size_t EMAIL_MIN_LENGTH = 6;
    static constexpr std::size_t EMAIL_MAX_LENGTH = 64;
    static constexpr std::size_t COPY_BLOCK_SIZE = 16384;
    static constexpr std::size_t UNZIP_LIMIT = 64u * 1024 * 1024;

    // Countdown text: "00m 00s" for nothing left, "05m 09s", "02h 05m", "03d 04h", "100d".
    static std::string FormatTime(engine::TimeSpan span);
    // The same for a number of seconds, rounded to whole milliseconds first.
    static std::string FormatTime(double seconds);

    // "today 14:05", "yesterday 14:05", or the culture's short date and time, on the device's
    // local clock face.
    static std::string GetNaturalTime(engine::DateTime instant);
    static std::string GetNaturalTime(engine::DateTime instant, engine::DateTime now, engine::TimeZoneChoice zone);

    // An amount shortened to thousands, millions or billions with the text table's suffix
    // ("56.7" + "shortNum_thousand"), never shown larger than it is; below 1000 grouped without
    // decimals. `isSigned` puts "+" before positive amounts.
    static std::string ShortNum(double num, bool isSigned = false);

    // Whether the text is far enough along to judge: more than 5 characters and an "@".
    static bool ShouldValidateEmail(std::string_view email);
    // 6 to 64 characters (counted as the game counts them, in UTF-16 units) matching the pattern,
    // letter case ignored.
    static bool IsValidEmail(std::string_view email);

    // The gzip-compressed bytes as text; an error for data that is no gzip or inflates past
    // UNZIP_LIMIT.
    static engine::Expected<std::string> Unzip(std::string_view compressed);

    // Copies `source` to its end into `destination` in blocks of COPY_BLOCK_SIZE. A stream that
    // fails to read or write throws std::ios_base::failure. Safe on any thread.
    static void CopyTo(std::istream& source, std::ostream& destination);
};

} // namespace vorlApp::core
