#include "calculo/ValoresTipicosMC.h"

#include "modelo/registros/AmostrasMC.h"
#include "modelo/registros/LeituraCodigos.h"
#include "modelo/registros/p_Propriedades.h"

#include <Eigen/Core>

#include <algorithm>

double ValorTipicoMC(const MCVariavel& v)
{
    switch (v.Distribuicao) {
    case DistribuicaoMC::Uniforme: return v.LimiteInferior + (v.LimiteSuperior - v.LimiteInferior) / 2.0;
    case DistribuicaoMC::Normal:
    case DistribuicaoMC::LogNormal:
        // limits that make no interval cut nothing, and the mean alone places the draw
        return v.LimiteInferior < v.LimiteSuperior ? std::clamp(v.Media, v.LimiteInferior, v.LimiteSuperior) : v.Media;
    default: return v.Media;
    }
}

namespace {

// The value a price variable replaces: the product's column of its price choice.
double* ColunaPreco(CProdutoRecord& p, int escolha)
{
    switch (escolha) {
    case 0: return &p.valorMinimo;
    case 1: return &p.valorMedio;
    case 2: return &p.valorMaximo;
    case 3: return &p.valorArbitrado;
    }
    return nullptr;
}

void Definir(p_Propriedades* p, std::vector<int> p_Propriedades::*porEtapa, std::size_t etapa, int valor)
{
    if (p && etapa < (p->*porEtapa).size()) (p->*porEtapa)[etapa] = valor;
}

} // namespace

void AplicarValoresTipicosMC(const std::vector<MCVariavel>& variaveis, InstantaneoModelo& m, p_Propriedades* p)
{
    // One scenario whose samples are the typical values: the months go through the runs' own overrides.
    Eigen::MatrixXd cenario(1, static_cast<Eigen::Index>(variaveis.size()));
    for (std::size_t k = 0; k < variaveis.size(); ++k)
        cenario(0, static_cast<Eigen::Index>(k)) = ValorTipicoMC(variaveis[k]);
    const int qtdEtapas = static_cast<int>(m.Etapas.size());
    for (int s = 0; s < qtdEtapas; ++s) {
        EtapaInstantaneo& e = m.Etapas[static_cast<std::size_t>(s)];
        AplicarMCVendas(e.Vendas, s, 0, qtdEtapas, &variaveis, &cenario);
        AplicarMCCronograma(e.Cronograma, s, 0, qtdEtapas, &variaveis, &cenario);
        const auto etapa = static_cast<std::size_t>(s);
        for (std::size_t k = 0; k < variaveis.size(); ++k) {
            const MCVariavel& v = variaveis[k];
            if (!VariavelAplicaMC(v, v.Origem, s, qtdEtapas)) continue;
            const double valor = cenario(0, static_cast<Eigen::Index>(k));
            const auto item = static_cast<std::size_t>(v.Item);
            const bool itemExiste = v.Item >= 0;
            switch (v.Origem) {
            case OrigemMC::CUB: e.ValorCUB = valor; break;
            case OrigemMC::PrecoVenda:
                if (itemExiste && item < e.Produtos.size())
                    if (double* preco = ColunaPreco(e.Produtos[item], v.EscolhaValor)) *preco = valor;
                break;
            case OrigemMC::ItemForaCUB:
                if (itemExiste && item < e.ItensForaCUB.size())
                    (NaoZero(v.EscolhaValor) ? e.ItensForaCUB[item].valorAbsoluto
                                             : e.ItensForaCUB[item].percentualCUB) = valor;
                break;
            // the development data holds the same months the snapshot's bands took above
            case OrigemMC::InicioVendas: Definir(p, &p_Propriedades::InicioVendas, etapa, e.Vendas.Inicio); break;
            case OrigemMC::PrazoVendas:
                // the fourth period the runs derive from the term is the snapshot's alone: the page keeps its own
                Definir(p, &p_Propriedades::PrazoVendas, etapa, e.Vendas.Prazo);
                break;
            case OrigemMC::InicioObras: Definir(p, &p_Propriedades::IniciosObra, etapa, e.Cronograma.Inicio); break;
            case OrigemMC::PrazoObras: Definir(p, &p_Propriedades::PrazosObra, etapa, e.Cronograma.Prazo); break;
            }
        }
    }
}
