#pragma once

#include <string_view>

namespace tavrano {

// The real written in a text with the current separators, the nearest double
// to its first 19 significant digits; "Inf" and "Nan" in any case read as
// such. Otherwise throws a Failure that quotes the text.
double ParseNumber(std::string_view text);

} // namespace tavrano
