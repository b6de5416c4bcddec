#pragma once

#include <string>
#include <string_view>

class SistemaArquivos;

// Writes the bytes to a new temporary file in the target's folder, flushes it to disk and renames it over the
// target. Any failure removes the temporary file, leaves the old target as it was and raises ErroPlanilha
// (AcessoNegado where the user may not write, EscritaFalhou otherwise). An existing target's permission bits are
// kept; a write-protected target is refused; a symbolic link stays a link and the file it names is replaced.
// Temporary files left in the folder by a save that was killed are removed on the way; those of saves still running
// (in this or another process) are not. The temporary file has the target's permission bits from its creation.
void GravarArquivoSeguro(SistemaArquivos& sistema, const std::string& caminho, std::string_view dados);
