#include "platform/device/Screen.h"

namespace engine {
namespace {

struct ScreenSize {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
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
    if (width < 1 || height < 1) return;
    Size() = {width, height};
}

void Screen::Reset() {
    Size() = {};
}

}  // namespace engine
