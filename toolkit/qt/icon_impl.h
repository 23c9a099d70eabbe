#pragma once

#include <QIcon>
#include <QImage>

#include "toolkit/icon.h"

namespace orvane::tk {

struct Icon::Impl {
  QImage image;  // the list's own size, ARGB32, transparent where the mask colour was
  QIcon icon;    // every size the image is drawn at
};

}  // namespace orvane::tk
