#pragma once

#include <cstdint>

#include "platform/color.h"

namespace zeltrin::platform {

// The real red, green and blue of a colour: a plain RGB colour stays as it is (the unused top
// byte cleared), a system colour is looked up in the classic Windows colour scheme. A system
// index the scheme does not know gives black.
Color ResolveColor(Color color);

// The colour as a pixel of a Bitmap: 0xFFRRGGBB, system colours resolved first.
std::uint32_t PixelOf(Color color);

}  // namespace zeltrin::platform
