#pragma once
// Settings shared by every request of one HttpClient.
#include <string>

namespace engine {

struct HttpClientOptions {
    // PEM file of trusted certificates used instead of the system bundle
    // (tests point it at their own throwaway certificate). Empty: system bundle.
    std::string caFile;
};

}  // namespace engine
