#pragma once

// The one rule for a file name handed to the program from outside it (the command line, a later start, the stored
// recent files): the system gives names as bytes, and only bytes that are valid UTF-8 become text. Qt reads any
// other byte as U+FFFD, and the name then spells another file's (one whose name really holds U+FFFD): such a name is
// refused before anything looks it up. Qt's own file dialogs never list such a name, so they need no check.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace quadro {

// The name as text when its bytes are valid UTF-8 (a leading byte-order mark kept as a character: Qt's own reading
// would drop it, naming yet another file); nothing otherwise.
std::optional<QString> pathFromBytes(QByteArrayView bytes);

// Why such a name is not opened.
QString unreadableNameReason();

} // namespace quadro
