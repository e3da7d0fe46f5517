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

// The colours of a preset of lcdStyleChoices: "green" (yellow-green backlight, dark dots),
// "blue" (light dots on blue) or "mono".
[[nodiscard]] std::optional<LcdStyle> lcdStyleNamed(const QString &name);

// The screen (rows of codes, as screenLines makes them) as the display shows it.
[[nodiscard]] QImage drawLcd(const FontTable &font, const QList<QByteArray> &screen,
                             const LcdGeometry &geometry, const LcdStyle &style);

// The picture as a PNG file's bytes, the same on every platform; empty if it can't be made.
[[nodiscard]] QByteArray lcdPng(QImage image);

} // namespace kelvane
