#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tavrano {

// A failure that ends the handler it arises in; what() is the message the
// user sees in the error box.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message)
        : std::runtime_error(message)
        , message_(message)
    {
    }

    // The whole message: what() ends at a NUL character, which a pasted text
    // may hold.
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// The process-wide separators used by every text of a real, shown or parsed.
struct NumberFormat {
    char decimalSeparator = '.';
    char thousandsSeparator = ',';
};

NumberFormat CurrentNumberFormat();
void SetNumberFormat(NumberFormat format);

// Reduces a locale's separator string to the one character the program uses.
char ReduceSeparator(std::u32string_view localeText, char defaultSeparator);

double RPower(double x, int32_t n);
std::string RFormat(double value, int32_t decimals);
std::string NumberText(double value);
std::string ExponentText(double value, int32_t digits);
double ParseNumber(std::string_view text);
int32_t ParseInteger(std::string_view text);
std::string IntegerText(int64_t value);

} // namespace tavrano
