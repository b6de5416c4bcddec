#pragma once

#include <string>
#include <string_view>

class SistemaArquivos;

// Writes the bytes to a new temporary file in the target's folder, flushes it to disk and renames it over the
// target. Any failure removes the temporary file, leaves the old target as it was and raises
// ErroPlanilha(EscritaFalhou). An existing target's permission bits are kept.
void GravarArquivoSeguro(SistemaArquivos& sistema, const std::string& caminho, std::string_view dados);
