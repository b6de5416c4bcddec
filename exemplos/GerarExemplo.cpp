// Writes one of the example studies to the path given on the command line: the feasibility study
// (exemplos/ExemploResidencial.h), or with --involutivo the involutive one (exemplos/ExemploInvolutivo.h).
#include "exemplos/ExemploInvolutivo.h"
#include "exemplos/ExemploResidencial.h"

#include "plataforma/planilha/IMotorPlanilha.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>

int main(int argc, char** argv)
{
    // The flag counts only as the first of exactly two arguments: "gerar --involutivo a.mvlx"
    // gives argc 3, while any other flag or count falls to the usage line.
    const bool involutivo = argc == 3 && std::strcmp(argv[1], "--involutivo") == 0;
    if (argc != 2 && !involutivo) {
        std::fprintf(stderr, "uso: %s [--involutivo] <arquivo.mvlx>\n", argv[0]);
        // Exit status 2 marks a wrong command line, apart from 1 for a study that could not be
        // written.
        return 2;
    }
    // The last argument is the file path, with or without the flag.
    const char* arquivo = argv[argc - 1];
    try {
        const std::filesystem::path destino(arquivo);
        // A bare file name has no parent path, so no folder is made.
        if (destino.has_parent_path()) std::filesystem::create_directories(destino.parent_path());
        // The engine is released on every exit from the try block, an exception included.
        std::unique_ptr<IMotorPlanilha> motor(Start());
        const bool gravado = involutivo ? exemplo::GerarExemploInvolutivo(*motor, destino.string())
                                        : exemplo::GerarExemploResidencial(*motor, destino.string());
        if (!gravado) {
            std::fprintf(stderr, "não foi possível gravar o modelo de exemplo em %s\n", arquivo);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "não foi possível gravar o modelo de exemplo: %s\n", e.what());
        return 1;
    }
    return 0;
}
