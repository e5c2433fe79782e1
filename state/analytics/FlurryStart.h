#pragma once
// Starts the analytics session before its first frame, with crash reporting,
// logging and the verbose log level on. The API key is the setting
// "flurry_api_key" when it holds a key of the service's form (20 upper-case
// letters and digits), otherwise the built-in key. The key is never logged.
#include <string>
#include <string_view>

#include "platform/engine/Component.h"

class FlurryStart : public engine::Component {
  public:
    static constexpr const char* kApiKeySetting = "flurry_api_key";
    static constexpr const char* kBuiltInApiKey = "TSLY7Q2M4K9XW3B8N6PD";

    FlurryStart();

    void Start() override;

    // True for 20 characters, each an upper-case letter or a digit.
    static bool IsApiKeyForm(std::string_view key);

    const std::string FLURRY_API_KEY;

  private:
    static std::string ChooseApiKey();
};
