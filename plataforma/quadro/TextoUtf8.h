#pragma once

// The program's texts are written in the sources as UTF-8 literals; this is their one way into Qt.

#include <QString>

inline QString Texto(const char* utf8) { return QString::fromUtf8(utf8); }
