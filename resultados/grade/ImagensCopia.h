#pragma once

// The picture files a copy in HTML form refers to. They must outlive the copy (the program the user pastes into
// reads them later), so they go to a folder of the user's own, never a shared temporary folder where another user
// could plant or read them: the folder is created with owner-only access, or refused when it exists but is not a
// plain folder of this user closed to others. Each file is created exclusively under a unique name.

#include <QString>

class QImage;

// The folder under `base` (the user's cache folder when empty), created when missing; an empty text when it
// cannot be made or is not safe to use.
QString PastaImagensCopia(const QString& base = {});

// Writes the picture as a new PNG file "MontivelImg_<numero>_<unique>.png" in the folder; its path, or an empty
// text on failure.
QString GravarImagemCopia(const QString& pasta, int numero, const QImage& imagem);
