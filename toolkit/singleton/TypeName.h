#pragma once
// Readable names of C++ types for log lines ("WordBlocksLetterLayout",
// "Cross::Utils::Foo").
#include <string>
#include <typeinfo>

namespace toolkit {

std::string DemangledName(const std::type_info& type);
// The name without its namespaces.
std::string SimpleName(const std::type_info& type);

}  // namespace toolkit
