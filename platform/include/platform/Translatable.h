#pragma once

// Marks a text of a pure C++ core for translation without pulling in Qt: it stays the English literal here,
// lupdate collects it under context, and the Qt side translates it with QCoreApplication::translate(context,
// text) where it is shown.
#define TESSALY_TRANSLATABLE(context, text) text
