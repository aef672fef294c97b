// What `brisquander` answers itself, before anything starts: its help, its
// version, and a word on options nothing reads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bq {

enum class FrontAnswer { none, help, version };

// For the arguments after the program's name: help or version when one of
// -h, --help, -V, --version is given and the first argument is an option
// (a command word answers for itself).
FrontAnswer frontAnswer(const std::vector<std::string>& args);

// The options among `args` that the switcher does not read; the value
// after an option that takes one is never counted.
std::vector<std::string> unknownOptions(const std::vector<std::string>& args);

// Whether the switcher reads `option` at start-up.
bool isStartOption(std::string_view option);

// The help, for standard output.
extern const std::string helpText;
// "brisquander <version>" and a newline.
std::string versionText();
// The line said on standard error before the switcher starts anyway.
std::string unknownOptionLine(std::string_view option);

} // namespace bq
