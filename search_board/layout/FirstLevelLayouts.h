#pragma once
// The fixed places of the first level's first three words on the word-search
// grid, by language code (the language prefix without "_"), so that the
// first-play tutorial can point at them. The grid is square (side x side);
// each place is the (column, row) of the word's first letter, row 0 at the
// top, and its direction code. A code without a row of its own takes the
// default row.
#include <array>
#include <string_view>

class FirstLevelLayouts {
  public:
    struct Place {
        int x = 0;
        int y = 0;
        int dir = 0;
    };
    struct Layout {
        int side = 4;
        std::array<Place, 3> places{};
    };

    static const Layout& For(std::string_view languageCode);
};
