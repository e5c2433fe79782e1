#pragma once
// The application's version text, as the phone's package manager reports it
// (versionName). Reports to servers and support carry it.
namespace engine {

inline constexpr const char* kAppVersion = "1.0.0";

}  // namespace engine
