// The looks that the parts of the cloud disk share.
#pragma once

#include "foundation/widgets/Style.h"

namespace cloudStyle {

/// A button that is only its text.
inline QString link(const QString& color = "#2d9dff", int fontPixels = 13)
{
    return style::rule("QPushButton",
                       style::text(fontPixels, color) + style::fill("transparent") + "outline:none;") +
           style::rule("QPushButton:hover", "color:#1f7df0;") +
           style::rule("QPushButton:disabled", "color:#b8bdc5;");
}

} // namespace cloudStyle
