#pragma once

#include "controls/segdot.h"
#include "ui/mainform.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace kelvane::test {

// The cell popup's command of this caption, or null.
inline QAction *popupItem(const TMainForm &form, const QString &caption)
{
    for (QAction *action : form.PopupMenu->actions())
        if (action->text() == caption)
            return action;
    return nullptr;
}

// Selects a cell as the user does, by a left click on its glyph.
inline void selectByClick(TMainForm &form, int code)
{
    QTest::mouseClick(form.glyphWidget(code), Qt::LeftButton, {}, QPoint(3, 3));
}

} // namespace kelvane::test
