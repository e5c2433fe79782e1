#pragma once
// Layer numbers of the interface: the top popup sits on UI, a covered one on
// Invisible (neither drawn nor hit).
class LayerManager {
  public:
    static constexpr int UI = 5;
    static constexpr int Invisible = 8;
};
