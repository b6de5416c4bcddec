/*
 * Implements the callbacks the library's Monte Carlo dialogs call into, the table that hands them
 * to the library, and the builder of the dialog's input record. SessaoMonteCarlo sets the shared
 * ModeloAtualMC and empties the collected variables and the failure count. Each callback reads
 * that pointer first and gives its empty answer when it is null, so a call outside a session does
 * nothing. The read callbacks go through NaEtapa, which checks the stage against the model and
 * turns any exception into the empty answer; the variable and sample callbacks catch their own
 * exceptions.
 */
#include "aplicacao/documento/ChamadasMonteCarlo.h"

#include "modelo/CModeloEmpImob.h"

#include <exception>

CModeloEmpImob* ModeloAtualMC = nullptr;
std::vector<MCVariavel> VariaveisMCRecebidas;
int FalhasGravacaoAmostrasMC = 0;

namespace {

// Runs a callback's work with the current model when the stage is one of its stages; anything thrown is answered
// as "nothing read" (an exception must not unwind through the library's dialog).
template <typename T, typename F>
T NaEtapa(int etapa, T semResposta, F&& trabalho)
{
    CModeloEmpImob* modelo = ModeloAtualMC;
    if (!modelo) return semResposta;
    try {
        // Stages count from zero: with three stages, 0 to 2 pass and 3 or -1 return semResposta.
        // QtdEtapas sits inside the try, so a throw from it also gives semResposta.
        if (etapa < 0 || etapa >= modelo->QtdEtapas()) return semResposta;
        return trabalho(*modelo);
    } catch (...) {
        return semResposta;
    }
}

} // namespace

SessaoMonteCarlo::SessaoMonteCarlo(CModeloEmpImob& modelo)
{
    ModeloAtualMC = &modelo;
    VariaveisMCRecebidas.clear();
    FalhasGravacaoAmostrasMC = 0;
}

// Only the pointer is cleared: the received variables and the failure count stay readable after
// the call returns, until the next session empties them.
SessaoMonteCarlo::~SessaoMonteCarlo() { ModeloAtualMC = nullptr; }

void MCNotificarVariavel(int operacao, MCVariavel variavel)
{
    if (!ModeloAtualMC) return;
    try {
        // Operations other than 0 and 1 are ignored.
        if (operacao == 0)
            VariaveisMCRecebidas.clear();
        else if (operacao == 1)
            VariaveisMCRecebidas.push_back(std::move(variavel));
    } catch (...) {
        // Out of memory for one more variable: the list stays as it was.
    }
}

void MCGravarAmostras(int variavel, const Arranjo<double>* amostras)
{
    CModeloEmpImob* modelo = ModeloAtualMC;
    if (!modelo) return;
    try {
        // The library refills its array for the next variable: the store takes a copy now.
        const std::vector<double> copia = amostras ? amostras->Vetor() : std::vector<double>();
        // A null array counts as a failure, as does any store result other than 1.
        if (!amostras || modelo->GravarColunaAmostrasMC(variavel, copia) != 1) ++FalhasGravacaoAmostrasMC;
    } catch (...) {
        ++FalhasGravacaoAmostrasMC;
    }
}

int MCQtdProdutos(int etapa)
{
    return NaEtapa(etapa, 0, [&](CModeloEmpImob& m) { return m.CarregarProdutosEtapa(etapa); });
}

int MCLerProduto(int item, int etapa, CProdutoRecord* saida)
{
    if (!saida) return 0;
    return NaEtapa(etapa, 0, [&](CModeloEmpImob& m) {
        // The library counts items from 0 and the model from 1, so item 0 reads the model's item
        // 1. CarregarProdutosEtapa is called on every read for the bound, so an item at or past
        // the count returns 0 and leaves saida untouched.
        if (item < 0 || item >= m.CarregarProdutosEtapa(etapa)) return 0;
        *saida = m.LerProduto(item + 1, etapa);
        return 1;
    });
}

int MCQtdItensForaCUB(int etapa)
{
    return NaEtapa(etapa, 0, [&](CModeloEmpImob& m) { return m.CarregarItensForaCUBEtapa(etapa); });
}

int MCLerItemForaCUB(int item, int etapa, CItemForaCUBRecord* saida)
{
    if (!saida) return 0;
    return NaEtapa(etapa, 0, [&](CModeloEmpImob& m) {
        // Same bound and 0-to-1 shift as the product read.
        if (item < 0 || item >= m.CarregarItensForaCUBEtapa(etapa)) return 0;
        *saida = m.LerItemForaCUB(item + 1, etapa);
        return 1;
    });
}

double MCValorCUBEtapa(int etapa)
{
    return NaEtapa(etapa, 0.0, [&](CModeloEmpImob& m) { return m.ValorCUBEtapa(etapa); });
}

int MCInicioVendasEtapa(int etapa)
{
    return NaEtapa(etapa, 0, [&](CModeloEmpImob& m) { return m.InicioVendasEtapa(etapa); });
}

int MCDuracaoVendasEtapa(int etapa)
{
    return NaEtapa(etapa, 0, [&](CModeloEmpImob& m) { return m.DuracaoVendasEtapa(etapa); });
}

int MCInicioObraEtapa(int etapa)
{
    return NaEtapa(etapa, 0, [&](CModeloEmpImob& m) { return m.InicioObraEtapa(etapa); });
}

int MCDuracaoObraEtapa(int etapa)
{
    return NaEtapa(etapa, 0, [&](CModeloEmpImob& m) { return m.DuracaoObraEtapa(etapa); });
}

// QtdEtapas is the caller's count and is not checked here; each callback checks the stage against
// the model's own count.
funcMC TabelaFuncoesMC(int qtdEtapas)
{
    funcMC f;
    f.MCNotificarVariavel = &MCNotificarVariavel;
    f.MCGravarAmostras = &MCGravarAmostras;
    f.MCLerProduto = &MCLerProduto;
    f.MCQtdProdutos = &MCQtdProdutos;
    f.MCLerItemForaCUB = &MCLerItemForaCUB;
    f.MCQtdItensForaCUB = &MCQtdItensForaCUB;
    f.MCValorCUBEtapa = &MCValorCUBEtapa;
    f.MCInicioVendasEtapa = &MCInicioVendasEtapa;
    f.MCDuracaoVendasEtapa = &MCDuracaoVendasEtapa;
    f.MCInicioObraEtapa = &MCInicioObraEtapa;
    f.MCDuracaoObraEtapa = &MCDuracaoObraEtapa;
    f.QtdEtapas = qtdEtapas;
    return f;
}

MCOpcoesIn MontarOpcoesMC(const std::vector<MCVariavel>& variaveis)
{
    MCOpcoesIn o;
    o.Quantidade = static_cast<int>(variaveis.size());
    auto coluna = [&](auto campo) {
        using T = std::decay_t<decltype(campo(variaveis.front()))>;
        std::vector<T> v;
        v.reserve(variaveis.size());
        for (const MCVariavel& x : variaveis) v.push_back(campo(x));
        return Arranjo<T>(std::move(v));
    };
    // An empty list gives Quantidade 0 and leaves every column at the record's default.
    if (variaveis.empty()) return o;
    o.Distribuicao = coluna([](const MCVariavel& x) { return x.Distribuicao; });
    o.Etapa = coluna([](const MCVariavel& x) { return x.Etapa; });
    o.Origem = coluna([](const MCVariavel& x) { return x.Origem; });
    o.Item = coluna([](const MCVariavel& x) { return x.Item; });
    o.EscolhaValor = coluna([](const MCVariavel& x) { return x.EscolhaValor; });
    o.Media = coluna([](const MCVariavel& x) { return x.Media; });
    o.DesvioPadrao = coluna([](const MCVariavel& x) { return x.DesvioPadrao; });
    o.LimiteInferior = coluna([](const MCVariavel& x) { return x.LimiteInferior; });
    o.LimiteSuperior = coluna([](const MCVariavel& x) { return x.LimiteSuperior; });
    o.Nome = coluna([](const MCVariavel& x) { return x.Nome; });
    o.Rotulo = coluna([](const MCVariavel& x) { return x.Rotulo; });
    o.ValorModelo = coluna([](const MCVariavel& x) { return x.ValorModelo; });
    o.Descricao = coluna([](const MCVariavel& x) { return x.Descricao; });
    return o;
}
