#pragma once

#include <optional>

namespace tavrano {

// Answers -h/--help and -v/--version on standard output, without opening a
// display, and gives the exit status; nothing when neither is asked for.
// Every other argument is left alone: Qt takes its own options (-platform,
// -style, ...) and the program ignores the rest.
std::optional<int> AnswerInformationOptions(int& argc, char** argv);

} // namespace tavrano
