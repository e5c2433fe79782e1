#pragma once
// One cell of the word-search generator's grid: the letter written into it
// (0 = empty), how many times a letter was written (a crossing writes twice),
// and the cell's placement weight.
#include <cstdint>

class LayoutItem {
  public:
    int Num = 0;
    float weight = 0;

    char16_t Key() const { return _Key; }
    // Stores the letter and counts the write.
    void SetKey(char16_t key) {
        _Key = key;
        ++Num;
    }

  private:
    char16_t _Key = 0;
};
