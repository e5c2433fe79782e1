#pragma once
// The scene builders' kit lives in the toolkit, where the prototypes' scenes use it too.
#include "toolkit/views/SceneKit.h"
