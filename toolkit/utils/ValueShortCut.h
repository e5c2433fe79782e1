#pragma once
// Short number texts for counters: 1500 gives "1.5K", 2,500,000 "2.5M" and
// 3,000,000,000 "3B"; values below 1,000 (negative ones too) are written in
// full. The shortened number has up to 15 significant digits and always uses
// a point, whatever the locale.
#include <cstdint>
#include <string>
#include <string_view>

namespace GUIToolkit::Mathf {

class ValueShortCut {
  public:
    static std::string ShortForValue(int32_t value);
    static std::string ShortForValue(int64_t value);
    static std::string ShortForValue(float value);

    // The same tiers with the number put into `format` (a composite format
    // with {0}) before the suffix: ("{0}", 1500) gives "1.5K". Below 1,000 the
    // formatted value alone.
    static std::string ShortForFormatValue(int32_t value, std::string_view format);
    static std::string ShortForFormatValue(int64_t value, std::string_view format);
    static std::string ShortForFormatValue(float value, std::string_view format);
};

}  // namespace GUIToolkit::Mathf
