#pragma once

#include <QString>

namespace quadro {

// The absolute form of `path` naming the file the kernel reaches: "." and repeated slashes dropped, and ".." taken
// from the folder the path has led to so far, through its links (that folder's real path), never as text: with a
// link "atalho" to /dados/estudos, "atalho/../x.mvlx" is /dados/x.mvlx, as every file call and the file dialog read
// it. The part up to the last ".." is walked as a save walks a path, so a link is taken out of it only where a save
// would follow it: not another user's in a shared folder (sticky and writable by all). Where that part cannot be
// walked so (such a link, a folder that is not there) the path stays as given, made absolute, so that whatever uses
// it fails as the kernel or the save would, and says why, rather than reach another file.
QString absolutePath(const QString& path);

// The file a save to `path` would replace, by its real path: through the links a save follows, past a link the
// path ends in. Empty when nothing is there, or when a save would not go through the path at all (another user's
// link in a shared folder on the way, a folder that is not there): nothing is asked then, and the save says why.
QString replacedFile(const QString& path);

} // namespace quadro
