/*
 * Finds a response header by scanning the list in order; the pointer returned leads into that
 * list, so it lasts only while the headers stay unchanged.
 */
#include "platform/net/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is not defined for negative char values, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

const std::string* HttpResponse::Header(std::string_view name) const {
    for (const HttpHeader& header : headers) {
        if (EqualsIgnoreCase(header.name, name)) return &header.value;
    }
    return nullptr;
}

}  // namespace engine
