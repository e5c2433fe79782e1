#pragma once
// Reading environment variables through a replaceable function, so that code
// depending on the process environment can be tried with any values.
#include <functional>
#include <string>

namespace engine {

// The value of a variable, or the empty text when it is unset.
using EnvironmentReader = std::function<std::string(const char* name)>;

std::string ReadProcessEnvironment(const char* name);

}  // namespace engine
