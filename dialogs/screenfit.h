#pragma once

class QBoxLayout;
class QLayout;
class QWidget;

namespace kelvane {

// A window no larger than the free area of its screen. Where its size hint does not fit (a
// small screen, a large scale factor), content, the part of page above the message line and
// the buttons, moves into a scroll area, so that the buttons stay in view. Where it fits,
// nothing changes. Run when the window is built, before its first show.
void fitToScreen(QWidget &window, QBoxLayout &page, QLayout *content);

} // namespace kelvane
