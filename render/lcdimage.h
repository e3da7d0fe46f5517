#pragma once

#include "render/lcdgeometry.h"

#include <QColor>
#include <QImage>

#include <optional>

namespace kelvane {

// The colours of a display: its backlight (the glass and the gaps), and its dots.
struct LcdStyle
{
    QColor backlight;
    QColor unlit;
    QColor lit;
};

// "green" (yellow-green backlight, dark dots), "blue" (light dots on blue) or "mono".
[[nodiscard]] std::optional<LcdStyle> lcdStyleNamed(const QString &name);

// The screen (rows of codes, as screenLines makes them) as the display shows it.
[[nodiscard]] QImage drawLcd(const FontTable &font, const QList<QByteArray> &screen,
                             const LcdGeometry &geometry, const LcdStyle &style);

} // namespace kelvane
