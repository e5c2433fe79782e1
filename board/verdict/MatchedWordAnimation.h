#pragma once
// A marker component without behaviour; scenes may carry it.
#include "platform/engine/Component.h"

class MatchedWordAnimation : public engine::Component {};
