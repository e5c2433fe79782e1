#pragma once
// Key-frame records of the tween sequence components, edited in the scene
// and held in ordered arrays.
#include "platform/engine/Math.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/RotateMode.h"

struct GUIAlpha {
    float endValue = 1.0f;  // 0 .. 1
    float duration = 0.0f;
};

struct GUIAnchorMove {
    engine::Vector2 endValue;
    float duration = 0.0f;
    engine::AnimationCurve curve;  // the ease when useEase is false
    bool useEase = true;
    engine::Ease ease = engine::kDefaultEase;
};

struct GUIKeyFrame {
    engine::Vector3 endValue = engine::Vector3::one();  // local scale
    float duration = 0.0f;
};

struct GUIRotate {
    engine::Vector3 rotateValue;  // Euler angles in degrees
    float duration = 0.0f;
    engine::RotateMode rotateMode = engine::RotateMode::Fast;
    engine::AnimationCurve curve;  // the ease when useEase is false
    engine::Ease ease = engine::kDefaultEase;
    bool useEase = true;
};
