// libFuzzer target for the workbook reader. An input that starts with "PK" is taken as the bytes of a package;
// any other input lists members as NUL-separated name/content pairs, zipped here before reading, so that the
// fuzzer mutates the XML itself instead of deflate streams whose checksums stop it at the door.
//
// Whatever the input, the reader must return a workbook or raise ErroPlanilha: a crash, a sanitizer report, a
// hang or a runaway allocation is a fault.

#include "plataforma/planilha/CMotorPlanilha.h"
#include "plataforma/planilha/Empacotador.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

std::string MontarPacote(const std::uint8_t* dados, std::size_t tamanho)
{
    std::vector<std::string> partes(1);
    for (std::size_t i = 0; i < tamanho; ++i) {
        if (dados[i] == 0)
            partes.emplace_back();
        else
            partes.back().push_back(static_cast<char>(dados[i]));
    }
    std::vector<std::pair<std::string, std::string>> membros;
    for (std::size_t i = 0; i + 1 < partes.size(); i += 2)
        if (!partes[i].empty()) membros.emplace_back(partes[i], partes[i + 1]);
    Empacotador empacotador;
    for (const auto& [nome, conteudo] : membros) empacotador.Adicionar(nome, conteudo);
    return empacotador.Gerar();
}

void Exercitar(IPastaTrabalho& pasta)
{
    for (int i = 1; i <= pasta.QtdPlanilhas(); ++i) {
        auto planilha = pasta.PlanilhaPorIndice(i);
        pasta.PlanilhaPorNome(planilha->Nome());
        for (int linha = 1; linha <= 4; ++linha) {
            for (int coluna = 1; coluna <= 4; ++coluna) {
                planilha->Tipo(linha, coluna);
                planilha->LerTexto(linha, coluna);
                planilha->LerInteiro(linha, coluna);
                planilha->LerReal(linha, coluna);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    static CMotorPlanilha* motor = [] {
        auto* m = new CMotorPlanilha();
        m->DefinirLimitesLeitura(std::size_t{16} << 20, std::size_t{64} << 20);
        return m;
    }();
    try {
        std::string pacote;
        if (tamanho >= 2 && dados[0] == 'P' && dados[1] == 'K')
            pacote.assign(reinterpret_cast<const char*>(dados), tamanho);
        else
            pacote = MontarPacote(dados, tamanho);
        auto pasta = motor->AbrirPastaMemoria(pacote.data(), pacote.size(), "/nao/existe/saida.xlsx");
        Exercitar(*pasta);
    } catch (const ErroPlanilha&) {
        // the expected outcome for damaged input
    }
    return 0;
}
