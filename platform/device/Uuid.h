#pragma once
// UUIDs in their 36-character text form ("123e4567-e89b-42d3-a456-426614174000"),
// laid out as java.util.UUID prints them.
#include <cstdint>
#include <string>

namespace engine {

// The text of the UUID made of two 64-bit halves, lower-case hexadecimal.
std::string UuidText(uint64_t mostSignificant, uint64_t leastSignificant);

// A random (version 4) UUID from the system's random source.
std::string RandomUuidText();

}  // namespace engine
