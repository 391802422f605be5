#pragma once

// The ICU state behind one Culture; shared by the culture's number and date sources only.

#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>

#include "engine/platform/Culture.h"

namespace engine {

struct Culture::Impl {
    // Formatters kept ready for the usual decimal counts; others are built per call.
    static constexpr int CACHED_DECIMALS = 8;

    std::string name;
    std::string language;
    icu::Locale locale;
    std::string decimalSeparator;
    std::string groupSeparator;
    std::string minusSign;
    std::string dateSeparator;
    // ICU patterns of ShortDate, LongDate, ShortTime, LongTime, General.
    std::array<std::string, 5> datePatterns;
    std::array<std::array<std::string, 12>, 2> monthNames; // [MonthForm][month - 1]
    // Kinds N, F, P, each with CACHED_DECIMALS entries. Immutable and safe to share between threads.
    std::vector<icu::number::LocalizedNumberFormatter> numberFormatters;

    // ICU's collator and date formats are not safe to share between threads; each has a lock.
    std::mutex collatorMutex;
    // Made when first needed.
    std::unique_ptr<icu::Collator> collator;
    bool collatorFailed = false;
    std::mutex dateMutex;
    std::array<std::unique_ptr<icu::SimpleDateFormat>, 10> dateFormats; // [style * 2 + zone]

    void SetUpDates();
};

// ICU text <-> UTF-8.
std::string ToUtf8(const icu::UnicodeString& text);
icu::UnicodeString FromUtf8(std::string_view text);

} // namespace engine
