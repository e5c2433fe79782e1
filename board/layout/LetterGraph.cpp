#include "board/layout/LetterGraph.h"

#include "platform/engine/ResetRegistry.h"

LetterMap LetterGraph::letterMap;

namespace {

const bool registered = engine::ResetRegistry::Add("LetterGraph::letterMap",
                                                   [] { LetterGraph::letterMap = LetterMap(); });

}  // namespace

LetterMap LetterGraph::GetLetterMap() {
    LetterMap map;
    for (LetterVertex& cell : map.cells())
        cell.Init(map);
    return map;
}

void LetterGraph::Init() {
    letterMap = GetLetterMap();
}

void LetterGraph::Clear(LetterMap& map) {
    for (LetterVertex& cell : map.cells())
        cell.Revert();
}
