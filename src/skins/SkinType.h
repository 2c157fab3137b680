// The kind of a skin piece, as the analytics of an unlock report it.
#pragma once

#include <cstdint>

enum class SkinType : int32_t { hat = 0, face = 1, flag = 2 };
