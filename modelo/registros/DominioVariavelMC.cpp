#include "modelo/registros/DominioVariavelMC.h"

#include "modelo/registros/CItemForaCUBRecord.h"
#include "modelo/registros/CProdutoRecord.h"

const DominioCampo* DominioDaVariavelMC(int origem, int escolhaValor)
{
    switch (origem) {
    // The kinds of the list figures the samples replace, as their records' tables give them.
    case OrigemMC::PrecoVenda: return CampoDoMembro(&CProdutoRecord::valorMedio)->dominio;
    case OrigemMC::InicioVendas:
    case OrigemMC::InicioObras: return &kDominioMes;
    case OrigemMC::PrazoVendas:
    case OrigemMC::PrazoObras: return &kDominioPrazo;
    case OrigemMC::CUB: return &kDominioCUBOrcamento;
    // The sample replaces the item's share of the CUB cost (choice 0) or its money value.
    case OrigemMC::ItemForaCUB:
        return CampoDoMembro(escolhaValor == 0 ? &CItemForaCUBRecord::percentualCUB
                                               : &CItemForaCUBRecord::valorAbsoluto)
            ->dominio;
    default: return nullptr;
    }
}

bool LimiteMCNoDominio(int distribuicao, int origem, int escolhaValor, LimiteMC limite, double valor, double inferior,
                       double superior)
{
    const DominioCampo* dominio = DominioDaVariavelMC(origem, escolhaValor);
    if (!dominio) return true;
    bool usado = false;
    switch (distribuicao) {
    case DistribuicaoMC::Normal:
    case DistribuicaoMC::LogNormal:
        // Limits that make no interval (0 and 0) truncate nothing: the draw is then placed by its mean alone; cut
        // at its limits, it falls between them wherever its mean lies.
        usado = (limite == LimiteMC::Media) != (inferior < superior);
        break;
    case DistribuicaoMC::Triangular: usado = true; break;
    case DistribuicaoMC::Uniforme: usado = limite != LimiteMC::Media; break;
    default: break;
    }
    if (!usado) return true;
    DominioCampo faixa = *dominio;
    faixa.inteiro = false;
    return faixa.Contem(valor);
}

std::optional<LimiteMCForaDoDominio> LimiteForaDoDominioMC(const MCVariavel& v)
{
    if (v.Removida != 0) return std::nullopt;
    const std::pair<LimiteMC, double> limites[] = {
        {LimiteMC::Media, v.Media}, {LimiteMC::Inferior, v.LimiteInferior}, {LimiteMC::Superior, v.LimiteSuperior}};
    for (const auto& [limite, valor] : limites)
        if (!LimiteMCNoDominio(v.Distribuicao, v.Origem, v.EscolhaValor, limite, valor, v.LimiteInferior,
                               v.LimiteSuperior))
            return LimiteMCForaDoDominio{limite, valor, DominioDaVariavelMC(v.Origem, v.EscolhaValor)};
    return std::nullopt;
}
