#pragma once
// The declared state of an older letter grid cell.
enum class LetterGridState { origin = 0, filledLetter = 1, attention = 2 };
