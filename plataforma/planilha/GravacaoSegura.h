#pragma once

#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>

class SistemaArquivos;

// Writes the bytes to a new temporary file in the target's folder, flushes it to disk and renames it over the
// target. Any failure removes the temporary file, leaves the old target as it was and raises ErroPlanilha
// (AcessoNegado where the user may not write, EscritaFalhou otherwise). An existing target's permission bits are
// kept; a write-protected target is refused; a symbolic link stays a link and the file it names is replaced.
// An existing target's owner and group are kept where the user may set them (the owner only by root); the text
// returned says what could not be kept, empty when everything was. A link in a shared folder (sticky and writable
// by all), whether it stands for the file or for a folder on the way, is followed only when it is the user's or
// the folder owner's, as the kernel follows links there where it is told to: anyone may plant one, and a save
// through it would replace a file of the user's elsewhere. The path is walked once, and the save goes on in the
// folder that walk opened, whatever is renamed on the way meanwhile. ".." goes up from the folder it follows.
// `releitura`, when given, receives a descriptor open for reading on the file written, kept open across the
// rename: what this save wrote, whatever another program renames over the path afterwards. The caller closes it.
// Temporary files left in the folder by a save that was killed are removed on the way; those of saves still running
// (in this or another process) are not. The temporary file never has more than the target's permission bits, and
// its group's only once its group is the target's.
std::string GravarArquivoSeguro(SistemaArquivos& sistema, const std::string& caminho, std::string_view dados,
                                int* releitura = nullptr);

// The same save over the real file-system calls: the entry the engine library exports, so that a caller outside
// it writing bytes of its own (a template copied as it is) goes by the same walk and the same link rule.
std::string GravarBytesSeguro(const std::string& caminho, std::string_view dados);
