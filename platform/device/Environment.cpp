/*
 * Reads a process variable into a string of its own, turning getenv's null for an unset name into
 * the empty text.
 */
#include "platform/device/Environment.h"

#include <cstdlib>

namespace engine {

std::string ReadProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

}  // namespace engine
