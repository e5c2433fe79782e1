/*
 * Splits a level's ";" separated text into words on demand, without copying them, and builds,
 * moves and compares the lists that hold such text.
 */
#include "state/data/WordLevel.h"

#include <algorithm>
#include <utility>

void LevelWords::Iterator::Advance() {
    while (more_) {
        const size_t cut = rest_.find(';');
        word_ = rest_.substr(0, cut);
        if (cut == std::string_view::npos)
            more_ = false;
        else
            rest_.remove_prefix(cut + 1);
        if (!word_.empty()) return;
    }
    // Iterators compare by data pointer, so the word must lose its pointer to equal end(); after a
    // trailing ";" it would still point into the text.
    word_ = {};
}

LevelWords::LevelWords(std::initializer_list<std::string_view> words) {
    std::string text;
    for (std::string_view word : words) {
        if (!text.empty()) text += ';';
        text += word;
        if (!word.empty()) ++count_;
    }
    text_ = std::make_shared<const std::string>(std::move(text));
    // The view must be taken from the shared string, since the local one is gone after the
    // constructor.
    list_ = *text_;
}

// The moved-from list is emptied too, or its view would outlive its hold on the text.
LevelWords::LevelWords(LevelWords&& other) noexcept
    : text_(std::move(other.text_)),
      list_(std::exchange(other.list_, {})),
      count_(std::exchange(other.count_, 0)) {}

LevelWords& LevelWords::operator=(LevelWords&& other) noexcept {
    text_ = std::move(other.text_);
    list_ = std::exchange(other.list_, {});
    count_ = std::exchange(other.count_, 0);
    return *this;
}

std::string_view LevelWords::operator[](size_t i) const {
    return *std::next(begin(), static_cast<std::ptrdiff_t>(i));
}

bool operator==(const LevelWords& a, const LevelWords& b) {
    return a.size() == b.size() && std::ranges::equal(a, b);
}

bool operator==(const LevelWords& a, const std::vector<std::string>& b) {
    return a.size() == b.size() && std::ranges::equal(a, b);
}
