#pragma once

#include "MainWindowShell.h"

#include <QMessageBox>

#include <memory>

namespace tessaly {

// The one look of Tessaly's message boxes: the program's title, the text, the icon and the buttons
// (Yes/No with the default the message asks for). Window thread.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text, MessageButtons buttons,
                                            MessageIcon icon);

} // namespace tessaly
