// Writes the example study (exemplos/ExemploResidencial.h) to the path given on the command line.
#include "exemplos/ExemploResidencial.h"

#include "plataforma/planilha/IMotorPlanilha.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s <arquivo.mvlx>\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path destino(argv[1]);
    if (destino.has_parent_path()) std::filesystem::create_directories(destino.parent_path());
    std::unique_ptr<IMotorPlanilha> motor(Start());
    if (!exemplo::GerarExemploResidencial(*motor, destino.string())) {
      std::fprintf(stderr, "não foi possível gravar o modelo de exemplo em %s\n", argv[1]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "não foi possível gravar o modelo de exemplo: %s\n", e.what());
    return 1;
  }
  return 0;
}
