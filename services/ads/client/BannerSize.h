#pragma once
// The ad client's two enumerations, with the values the clients pass on
// (neither has a value 0).
namespace ConfigUtility {

enum class BannerSize { Banner_Smart = 1, Banner_Height_50 = 2, Banner_Height_90 = 3 };
enum class BannerPosition { Top = 1, Bottom = 2 };

}  // namespace ConfigUtility
