#pragma once
// The word-search board's developer reveal, as the developer keys ask for it:
// a world service of the word-search target list (absent: nothing happens).
class IWordSearchReveal {
  public:
    virtual ~IWordSearchReveal() = default;
    // Reveals one target word at random.
    virtual void RandomRevealOneWord() = 0;
};
