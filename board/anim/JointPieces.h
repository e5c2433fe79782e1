#pragma once
// The three pools of joint pieces of the letter-block board (bridges,
// fillers, corner pieces) and their templates. The pools are the board's
// (SucceedObjectPool, SucceedObject2Pool, anchorObjPool); the ones it lacks
// are made on first use under a holder that survives scene loads, from the
// templates registered here (plain tinted rectangles; a scene that has the
// pictures fills the pieces' sprite names). A piece leaves its pool through
// its Revert.
class Anchor;
class SucceedObj;
class SucceedObj2;
class WordBlocksLetterLayout;

namespace JointPieces {

constexpr const char* kSucceedObjTemplate = "Board/SucceedObj";
constexpr const char* kSucceedObj2Template = "Board/SucceedObj2";
constexpr const char* kAnchorTemplate = "Board/Anchor";

// Registers the three templates with the current world (once per world).
void RegisterTemplates();

// A piece from its pool, reverted; null (and an error) without a board or template.
SucceedObj* GetSucceedObject(WordBlocksLetterLayout& board);
SucceedObj2* GetSucceedObject2(WordBlocksLetterLayout& board);
Anchor* GetAnchor(WordBlocksLetterLayout& board);

void ReturnSucceedObj(WordBlocksLetterLayout& board, SucceedObj* piece);
void ReturnSucceedObj2(WordBlocksLetterLayout& board, SucceedObj2* piece);
void ReturnAnchor(WordBlocksLetterLayout& board, Anchor* piece);

}  // namespace JointPieces
