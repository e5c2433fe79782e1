#pragma once
// The "level word found for the first time" event, whose listeners run in a
// fixed order that the found-word sequence of the board depends on:
//   1. Board         - the board controller's found-word handler (colour slot,
//                      found marks, wrong-path repair, save);
//   2. MarksAndLabel - the found-word marks and the picked-word label, which
//                      read what the board handler set (the mark rectangle);
//   3. Blocks        - every letter block and word-search key.
// A listener joins the slot it names; within a slot listeners run in the
// order they were added. The order of the slots never depends on who
// subscribed first. After the raise the verdict records the word
// (MatchedWordHandler.AddWord) and only then releases the picked blocks
// (PickupedLetterHandler.cleanWords), which play their success or shake
// animation from the marks that the Board slot set.
#include <string>

#include "platform/engine/Event.h"

class NewLevelWordEvent {
  public:
    enum class Slot { Board, MarksAndLabel, Blocks };
    using Handler = std::function<void(const std::string&)>;

    engine::Connection Add(Slot slot, const engine::Component* owner, Handler handler) {
        return Of(slot).Add(owner, std::move(handler));
    }
    engine::Connection Add(Slot slot, Handler handler) { return Of(slot).Add(std::move(handler)); }
    void Remove(engine::Connection connection) {
        board_.Remove(connection);
        marksAndLabel_.Remove(connection);
        blocks_.Remove(connection);
    }
    void RemoveAll(const engine::Component* owner) {
        board_.RemoveAll(owner);
        marksAndLabel_.RemoveAll(owner);
        blocks_.RemoveAll(owner);
    }
    bool HasListeners() const {
        return board_.HasListeners() || marksAndLabel_.HasListeners() || blocks_.HasListeners();
    }
    void Raise(const std::string& word) {
        board_.Raise(word);
        marksAndLabel_.Raise(word);
        blocks_.Raise(word);
    }

  private:
    engine::Event<const std::string&>& Of(Slot slot) {
        switch (slot) {
            case Slot::Board:
                return board_;
            case Slot::MarksAndLabel:
                return marksAndLabel_;
            case Slot::Blocks:
                break;
        }
        return blocks_;
    }

    engine::Event<const std::string&> board_;
    engine::Event<const std::string&> marksAndLabel_;
    engine::Event<const std::string&> blocks_;
};
