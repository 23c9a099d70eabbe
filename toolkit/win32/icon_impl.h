#pragma once

#include <windows.h>

#include "toolkit/icon.h"

namespace orvane::tk {

struct Icon::Impl {
  HICON icon = nullptr;  // owned: DestroyIcon when the icon object goes
  ~Impl() {
    if (icon) DestroyIcon(icon);
  }
};

}  // namespace orvane::tk
