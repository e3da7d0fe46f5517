#pragma once

#include <QGuiApplication>

#include <memory>

namespace kelvane::cli {

// The Qt Gui application that drawing text needs (fonts), on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise, with the editor's font substitutions.
class GuiSession
{
public:
    GuiSession();
    ~GuiSession();
    GuiSession(const GuiSession &) = delete;
    GuiSession &operator=(const GuiSession &) = delete;

private:
    std::unique_ptr<QGuiApplication> mApp;
};

} // namespace kelvane::cli
