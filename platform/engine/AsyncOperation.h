#pragma once
// The state of a scene load in the background (World::LoadSceneAsync): its
// progress runs from 0 to 0.9 while the scene "loads", then the scene
// replaces the current one at the end of a frame (while
// allowSceneActivation holds) and the operation is done with progress 1.
namespace engine {

struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
};

}  // namespace engine
