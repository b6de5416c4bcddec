#pragma once

#include <QString>

namespace quadro {

// The absolute form of `path` naming the file the kernel reaches: "." and repeated slashes dropped, and ".." taken
// from the folder the path has led to so far, through its links (that folder's real path), never as text: with a
// link "atalho" to /dados/estudos, "atalho/../x.mvlx" is /dados/x.mvlx, as every file call and the file dialog read
// it. Where the part up to the last ".." does not exist the path stays as given, made absolute, so that whatever
// uses it fails as the kernel would rather than reach another file.
QString absolutePath(const QString& path);

} // namespace quadro
