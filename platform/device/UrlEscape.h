#pragma once
// Percent-encoding of text for URLs: every byte except the unreserved
// letters, digits and "-._~" (and any in `keep`) becomes %XX.
#include <string>
#include <string_view>

namespace engine {

std::string UrlEscape(std::string_view text, std::string_view keep = {});

}  // namespace engine
