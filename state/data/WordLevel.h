#pragma once
// One level of the level file: its words in file order, its name (the theme
// shown above the board) and its 1-based position in the file.
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The words of a level, read-only, straight from the level text: the ";"
// separated list before the level's name, the empty pieces left out. The
// levels of one level list share that text (so that loading a list copies no
// word and allocates nothing per level); copies share it too, and it lives as
// long as any of them. A level made in code gets a text of its own, and its
// words hold no ";".
class LevelWords {
  public:
    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        Iterator() = default;
        explicit Iterator(std::string_view list) : rest_(list), more_(!list.empty()) { Advance(); }

        std::string_view operator*() const { return word_; }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            Advance();
            return before;
        }
        bool operator==(const Iterator& other) const { return word_.data() == other.word_.data(); }

      private:
        void Advance();

        std::string_view rest_;
        std::string_view word_;  // no data once past the last word
        bool more_ = false;
    };

    LevelWords() = default;
    LevelWords(std::initializer_list<std::string_view> words);
    // The `count` words of `list`, which lies in `text`.
    LevelWords(std::shared_ptr<const std::string> text, std::string_view list, size_t count)
        : text_(std::move(text)), list_(list), count_(count) {}

    LevelWords(const LevelWords&) = default;
    LevelWords& operator=(const LevelWords&) = default;
    LevelWords(LevelWords&& other) noexcept;
    LevelWords& operator=(LevelWords&& other) noexcept;

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Walks the list up to word `i` (a level holds a few words).
    std::string_view operator[](size_t i) const;
    Iterator begin() const { return Iterator(list_); }
    Iterator end() const { return {}; }

    // A list of its own, for a holder that edits or keeps the words.
    std::vector<std::string> ToVector() const { return {begin(), end()}; }

    friend bool operator==(const LevelWords& a, const LevelWords& b);
    friend bool operator==(const LevelWords& a, const std::vector<std::string>& b);

  private:
    std::shared_ptr<const std::string> text_;
    std::string_view list_;
    size_t count_ = 0;
};

class WordLevel {
  public:
    std::string LevelName;
    LevelWords puzzleItems;
    int order = 0;

    bool operator==(const WordLevel&) const = default;
};
