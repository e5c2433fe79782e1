/*
 * Keeps one process-wide screen size and density, starting from the defaults, and works out the
 * density from the current width unless one is set.
 */
#include "platform/device/Screen.h"

namespace engine {
namespace {

struct ScreenSize {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = 0;  // 0: follows the width
};

ScreenSize& Size() {
    static ScreenSize size;
    return size;
}

}  // namespace

int Screen::width() {
    return Size().width;
}

int Screen::height() {
    return Size().height;
}

void Screen::SetSize(int width, int height) {
    // One bad side rejects both, so width and height change only as a pair.
    if (width < 1 || height < 1) return;
    Size().width = width;
    Size().height = height;
}

float Screen::dpi() {
    const ScreenSize& size = Size();
    if (size.dpi > 0) return size.dpi;
    // A width of 720 gives 160 * 720 / 360 = 320.
    return 160.0f * static_cast<float>(size.width) / kUnitsAcross;
}

void Screen::SetDpi(float dpi) {
    Size().dpi = dpi > 0 ? dpi : 0;
}

void Screen::Reset() {
    Size() = {};
}

}  // namespace engine
