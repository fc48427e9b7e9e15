/*
 * Reads decimal numbers from text fields, using a hand-written scanner to fix the number's extent
 * and locale-independent std::from_chars for its value. Also converts doubles to int and adds
 * ints, clamping to the int range.
 */
#include "record/decimalnumber.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace {
bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }
bool isSpace(char c) noexcept { return c == ' ' || (c >= '\t' && c <= '\r'); }
} // namespace

namespace {

// Reads the number at the start of the text; `end` becomes the offset after its last character (0 when
// the text holds no number).
double scanDecimal(std::string_view text, std::size_t& end) noexcept {
    end = 0;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The sign stays out of the range given to from_chars, which rejects a leading '+', and is
    // applied to the result.
    const std::size_t start = i;
    std::size_t digits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    // A digit is needed before or after the point: ".5" and "5." are numbers, while "-" gives 0
    // with end 0. An exponent counts only when digits follow it, so "1e" reads as 1.
    if (digits == 0)
        return 0.0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    end = i;
    double value = 0.0;
    const auto [last, ec] = std::from_chars(text.data() + start, text.data() + i, value, std::chars_format::general);
    (void)last;
    // Trace: "  -12.5e2x" gives end 9 and -1250. Text beyond double's range gives 0.0, although
    // end stays set.
    if (ec != std::errc() || !std::isfinite(value))
        return 0.0;
    return negative ? -value : value;
}

} // namespace

double readDecimal(std::string_view text) noexcept {
    std::size_t end = 0;
    return scanDecimal(text, end);
}

bool readWholeDecimal(std::string_view text, double& value) noexcept {
    std::size_t end = 0;
    value = scanDecimal(text, end);
    if (end == 0)
        return false;
    // Only spaces may follow: "3.5  " is whole, but "3.5x" and a trailing tab are not, though
    // value still holds 3.5.
    for (std::size_t i = end; i < text.size(); ++i)
        if (text[i] != ' ')
            return false;
    return true;
}

int truncToInt(double value) noexcept {
    if (std::isnan(value))
        return 0;
    // Clamps at the limits, so 1e10 gives INT_MAX. Other values truncate toward zero, so -2.9
    // gives -2.
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

int saturatingAdd(int a, int b) noexcept {
    // The sum is taken in long long, which holds any two ints, and then clamped: INT_MAX + 1 gives
    // INT_MAX.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX)
        return INT_MAX;
    if (sum < INT_MIN)
        return INT_MIN;
    return static_cast<int>(sum);
}
