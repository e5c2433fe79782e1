/*
 * Makes and refreshes board graphs in two passes over one map: every cell is emptied first, then
 * each is wired to its neighbours in an order drawn at random.
 */
#include "board/layout/LetterGraph.h"

#include "platform/engine/Random.h"
#include "platform/engine/ResetRegistry.h"

LetterMap LetterGraph::letterMap;

namespace {

const bool registered = engine::ResetRegistry::Add("LetterGraph::letterMap",
                                                   [] { LetterGraph::letterMap = LetterMap(); });

}  // namespace

LetterMap LetterGraph::GetLetterMap() {
    LetterMap map;
    Rebuild(map);
    return map;
}

void LetterGraph::Rebuild(LetterMap& map) {
    for (LetterVertex& cell : map.cells())
        cell.Revert();
    // The cells share one local copy of the random state; without the write-back below, the next
    // rebuild would draw the same orders again.
    engine::RandomState random = engine::Random::GetState();
    for (LetterVertex& cell : map.cells())
        cell.Init(map, random);
    engine::Random::SetState(random);
}

void LetterGraph::Init() {
    letterMap = GetLetterMap();
}

void LetterGraph::Clear(LetterMap& map) {
    for (LetterVertex& cell : map.cells())
        cell.Revert();
}
