#include "calculo/ValidacaoCodigos.h"

#include "modelo/registros/InstantaneoModelo.h"
#include "modelo/registros/LimitesCampos.h"
#include "modelo/registros/Saturacao.h"

#include <algorithm>
#include <limits>
#include <string>

namespace {

// One whole number as the calculation reads it (in 64 bits, so that a code counted from 1 can be taken back to
// the file's count without overflowing).
struct Inteiro {
    const char* campo; // as its page shows it
    long long valor;
    const DominioCampo& dominio;
};

// A value the engine brought back to the int range was larger (or smaller) in the file.
std::string TextoValor(long long v)
{
    return TextoNumeroValidacao(static_cast<double>(v), 0) + SufixoInteiroSaturado(static_cast<double>(v));
}

ResultadoValidacao Recusa(const std::string& lugar, const Inteiro& i)
{
    return {RegraCodigoForaDoDominio, lugar + ": " +
                                          FraseForaDoIntervalo(TextoValor(i.valor), AlvoRecusa::Campo, i.campo,
                                                               TextoFaixa(i.dominio, EscritaValidacao())) +
                                          " \nCorrija o valor antes de calcular."};
}

// The first field of the group outside its kind (an empty result when all hold).
ResultadoValidacao Verificar(const std::string& lugar, std::initializer_list<Inteiro> campos)
{
    for (const Inteiro& i : campos)
        if (!i.dominio.Contem(static_cast<double>(i.valor))) return Recusa(lugar, i);
    return {};
}

ResultadoValidacao VerificarEtapa(const EtapaInstantaneo& e, int etapa)
{
    const std::string n = " da etapa " + std::to_string(etapa);
    // A count out of range was read as an empty list: the stage would be calculated without its items.
    const char* const listas[] = {"Produtos", "Itens no CUB", "Itens fora do CUB", "Insumos"};
    for (std::size_t k = 0; k < e.QtdListasArmazenadas.size(); ++k)
        if (auto r =
                Verificar(listas[k] + n, {{"Quantidade de linhas", e.QtdListasArmazenadas[k], kDominioQtdItensLista}});
            !r.Valido())
            return r;
    if (auto r = Verificar("Vendas" + n, {{"Distribuição das Vendas", e.DistribuicaoVendas, kDominioDistribuicaoVendas},
                                          {"Preço de venda das unidades", e.PrecoVendas, kDominioEscolhaPreco}});
        !r.Valido())
        return r;
    const p_Recebimentos& rec = e.Recebimentos;
    if (auto r = Verificar(
            "Recebimentos" + n,
            {{"Recebimentos", rec.ModoRecebimento, kDominioModoRecebimento},
             {"Sistema de Amortização - Mensais", rec.AmortizacaoMensais, kDominioSistemaRecebimento},
             {"Sistema de Amortização - Financiamento", rec.AmortizacaoFinanciamento, kDominioSistemaRecebimento}});
        !r.Valido())
        return r;
    if (auto r = Verificar("Permuta" + n,
                           {{"Permuta do terreno", e.Permuta.TipoPermutaTerreno, kDominioTipoPermuta},
                            {"Permuta dos itens do orçamento", e.Permuta.TipoPermutaOrcamento, kDominioTipoPermuta},
                            {"Permuta dos insumos", e.Permuta.TipoPermutaInsumos, kDominioTipoPermuta}});
        !r.Valido())
        return r;
    // The snapshot counts the schedule kind from 1 (held at the largest int), the page and the file from 0.
    const int tipo = e.Cronograma.TipoCronograma;
    if (auto r = Verificar("Obras" + n,
                           {{"Distribuição das obras", tipo == std::numeric_limits<int>::max() ? tipo : tipo - 1LL,
                             kDominioTipoCronograma}});
        !r.Valido())
        return r;
    const p_FinanciamentoProducao& f = e.FinanciamentoProducao;
    return Verificar("Financiamento à produção" + n,
                     {{"Liberação dos recursos", f.LiberacaoRecursos, kDominioLiberacaoRecursos},
                      {"Sistema de amortização", f.SistemaAmortizacao, kDominioSistemaCredito}});
}

} // namespace

ResultadoValidacao ValidarCodigos(const InstantaneoModelo& m)
{
    const std::size_t etapas = std::min(m.Etapas.size(), static_cast<std::size_t>(std::max(m.QtdEtapas, 0)));
    for (std::size_t s = 0; s < etapas; ++s)
        if (auto r = VerificarEtapa(m.Etapas[s], static_cast<int>(s) + 1); !r.Valido()) return r;

    const p_Terreno& t = m.Terreno;
    if (auto r = Verificar(
            "Terreno", {{"Coef. de Aproveitamento adotado", t.CoefAdotado, kDominioCoeficienteAdotado},
                        {"Preço praticado adotado", t.PrecoAdotado, kDominioEscolhaPreco},
                        {"Referência de valor de mercado", t.ReferenciaValorMercado, kDominioReferenciaValorMercado}});
        !r.Valido())
        return r;
    if (auto r = Verificar("Aquisição do terreno", {{"Aquisição do terreno", m.AquisicaoTerreno.FormaPagamentoTerreno,
                                                     kDominioPagamentoTerreno}});
        !r.Valido())
        return r;
    if (auto r =
            Verificar("Financiamento do terreno",
                      {{"Sistema de amortização", m.FinanciamentoTerreno.SistemaAmortizacao, kDominioSistemaCredito}});
        !r.Valido())
        return r;
    // A count out of range was read as the nearest one: more or fewer loans than the file says.
    if (auto r = Verificar("Empréstimos",
                           {{"Quantidade de empréstimos", m.QtdEmprestimosArmazenada, kDominioQtdEmprestimos}});
        !r.Valido())
        return r;
    for (std::size_t j = 0; j < m.Emprestimos.size(); ++j)
        if (auto r =
                Verificar("Empréstimo " + std::to_string(j + 1),
                          {{"Sistema de amortização", m.Emprestimos[j].SistemaAmortizacao, kDominioSistemaCredito}});
            !r.Valido())
            return r;
    // The tax dialog's whole numbers: none of them is in the development data's cell map.
    for (const CampoRegistro<p_Impostos>& c : CamposRegistro<p_Impostos>())
        if (c.inteiro)
            if (auto r = Verificar("Taxas e Impostos", {{c.rotulo, m.Impostos.*c.inteiro, *c.dominio}}); !r.Valido())
                return r;
    return {};
}
