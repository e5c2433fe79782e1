#pragma once
// One cell of the word-search generator's grid: the letter written into it
// (its number, Graphemes::Code; 0 = empty), how many times a letter was
// written (a crossing writes twice), and the cell's placement weight.
class LayoutItem {
  public:
    int Num = 0;
    float weight = 0;

    char32_t Key() const { return _Key; }
    // Stores the letter and counts the write.
    void SetKey(char32_t key) {
        _Key = key;
        ++Num;
    }

  private:
    char32_t _Key = 0;
};
