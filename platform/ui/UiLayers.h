#pragma once
// Layer numbers that the interface layer itself knows about.
namespace engine::ui {

// Objects on this layer (and everything below them) are neither drawn nor hit.
constexpr int kInvisibleLayer = 8;

}  // namespace engine::ui
