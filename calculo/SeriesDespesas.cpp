/*
 * Turns the expense pages and the sales and works figures into month windows and amounts
 * (CalcularParametrosDespesas), then spreads each expense category over a month column.
 * LinhasDespesas takes the longest column any category needs, using the same helpers the kernels
 * use to size their own columns. A caller therefore computes the parameters first, then sizes its
 * matrix, then runs the kernels. Each kernel starts from a zero column and adds amounts with
 * Somar. The unsold-stock charges walk the sales month by month through one shared template, which
 * either fills a new matrix or adds into the caller's columns.
 */
#include "calculo/SeriesDespesas.h"

#include "calculo/LimitesMeses.h"
#include "calculo/MesDoAno.h"
#include "modelo/registros/LeituraCodigos.h"

#include <algorithm>
#include <vector>

void CalcularParametrosDespesas(const p_Despesas& pagina, const EntradaParametrosDespesas& entrada,
                                p_ParametrosDespesas& pd, p_ParametrosLegalizacao& pl)
{
    // V, C and P are the three bases: V scales the sales-linked percentages, C the works-linked
    // ones, and P turns per-unit amounts into rates on sales value.
    const double V = entrada.Vgv;
    const double C = entrada.CustoObras;
    const double P = entrada.PrecoMedioUnidade;
    // Both outputs restart from their defaults, so any field not set below holds zero rather than
    // a previous call's value.
    pd = p_ParametrosDespesas{};
    pl = p_ParametrosLegalizacao{};
    // Every month count of the page within bounds, so that no window sum overflows.
    p_Despesas d = pagina;
    for (int* meses : {&d.InicioDespesasEstande, &d.PrazoEstande, &d.InicioPagamentoProjetos, &d.ParcelasProjetos,
                       &d.InicioDespesasAdm, &d.TerminoDespesasAdm, &d.PrazoPagamentoCorretor, &d.ParcelasCorretagem,
                       &d.InicioDespesasPPM, &d.TerminoDespesasPPM, &d.PrazoPagamentoMaterial, &d.InicioSeguros,
                       &d.ParcelasSeguros, &d.PrazoPagamentoLegalizacao})
        *meses = LimitarMeses(*meses);
    // The input is copied too, so its four months can be bounded without touching the caller's
    // record.
    EntradaParametrosDespesas e = entrada;
    for (int* meses : {&e.InicioVendas, &e.FimVendas, &e.InicioObras, &e.FimObras}) *meses = LimitarMeses(*meses);

    pd.InicioVendas = e.InicioVendas;
    pd.DeslocamentoEstande = d.InicioDespesasEstande;
    pd.MesesManutencaoEstande = d.PrazoEstande;
    // Each item is a percentage of V plus a fixed value, so a page with every field 0 gives a
    // stand cost of 0.
    pd.CustoEstande = d.PercRegistros * V + d.ValorRegistros + d.PercAlvaras * V + d.ValorAlvaras +
                      d.PercLicencasEstande * V + d.ValorLicencasEstande + d.PercTaxaIncorporacao * V +
                      d.ValorTaxaIncorporacao + d.PercRegularizacoes * V + d.ValorRegularizacoes +
                      d.PercOutrosEstande * V + d.ValorOutrosEstande;
    pd.ManutencaoEstandeMensal = d.PercManutencaoEstande * V + d.ValorManutencaoEstande;

    pd.ProjetosEmUso = d.ProjetosForaOrcamento;
    pd.InicioProjetos = d.InicioPagamentoProjetos;
    pd.ParcelasProjetos = d.ParcelasProjetos;
    for (int k = 0; k < 3; ++k) pd.PercProjetos[k] = d.PercParcelaProjetos[static_cast<size_t>(k)];
    // Share left for the instalments after the third, read only when there are four or more. With
    // shares 0.2, 0.3 and 0.1 it is 0.4.
    pd.PercProjetosRestante = 1.0 - pd.PercProjetos[0] - pd.PercProjetos[1] - pd.PercProjetos[2];
    pd.CustoProjetos = d.PercArquitetura * C + d.ValorArquitetura + d.PercEstrutura * C + d.ValorEstrutura +
                       d.PercInstalacoes * C + d.ValorInstalacoes + d.PercPaisagismo * C + d.ValorPaisagismo +
                       d.PercEspeciais * C + d.ValorEspeciais + d.PercArCondicionado * C + d.ValorArCondicionado +
                       d.PercOutrosProjetos * C + d.ValorOutrosProjetos;

    // Administration runs from the earlier of the works and sales starts plus its offset, to the
    // later of the two ends plus its tail, and never before month 0. With sales 2..30, works 5..28
    // and offsets -1 and 2, it runs over months 1..32, so mesesAdm = 32 and the total is split in
    // 32 equal parts.
    pd.InicioAdministracao = std::max(0, d.InicioDespesasAdm + std::min(e.InicioObras, e.InicioVendas));
    pd.FimAdministracao = std::max(0, std::max(e.FimVendas, e.FimObras) + d.TerminoDespesasAdm);
    const int mesesAdm = pd.FimAdministracao - pd.InicioAdministracao + 1;
    const double totalAdm = d.PercAdmIncorporacao * V + d.ValorAdmIncorporacao + d.PercAdmConstrucao * C +
                            d.ValorAdmConstrucao + d.PercAdmCentral * C + d.ValorAdmCentral + d.PercOutrosAdm * V +
                            d.ValorOutrosAdm;
    // A window that ends before it starts gives no monthly amount, rather than a negative or
    // infinite one.
    pd.AdministracaoMensal = mesesAdm >= 1 ? totalAdm / mesesAdm : 0.0;

    pd.CorretagemInclusa = d.ModoCorretagem;
    pd.TaxasCorretagem[0] = d.PercComissaoVendas;
    pd.TaxasCorretagem[1] = d.PercGerencia;
    pd.TaxasCorretagem[2] = d.PercPremios;
    pd.UsaTaxaCorretagem[0] = d.OnusComissao;
    pd.UsaTaxaCorretagem[1] = d.OnusGerencia;
    pd.DeslocamentoCorretagem = d.PrazoPagamentoCorretor;
    pd.CorretagemParcelada = d.CorretagemParcelada;
    pd.ParcelasCorretagem = d.ParcelasCorretagem;

    pd.PlanoMarketing = d.ModoPPM;
    pd.InicioMarketing = std::max(0, e.InicioVendas + d.InicioDespesasPPM);
    pd.FimMarketing = std::max(0, e.FimVendas + d.TerminoDespesasPPM);
    pd.TotalPlanoUnico = d.PercVerbaSinteticaPPM * V + d.ValorVerbaSinteticaPPM;
    pd.MesesItensMarketing = d.PrazoPagamentoMaterial;
    pd.TotalItensMarketing = d.PercMaterialEstande * V + d.ValorMaterialEstande + d.PercEventos * V + d.ValorEventos +
                             d.PercMaquetes * V + d.ValorMaquetes + d.PercFolders * V + d.ValorFolders +
                             d.PercBrindes * V + d.ValorBrindes + d.PercOutrosMaterial * V + d.ValorOutrosMaterial;
    const double M = d.PercVerbaTotalPPM * V + d.ValorVerbaTotalPPM;
    pd.MidiaPartes[0] = d.PercLancamento * M;
    pd.MidiaPartes[1] = d.PercLancamento30 * M;
    pd.MidiaPartes[2] = d.Perc30a60 * M;
    pd.MidiaPartes[3] = d.Perc60a90 * M;
    // The four media parts take their shares of the media budget M; whatever share they leave is
    // the rest, spread after the fourth campaign month.
    pd.MidiaRestante = (1.0 - d.PercLancamento - d.PercLancamento30 - d.Perc30a60 - d.Perc60a90) * M;

    pd.MesesSeguro = d.ParcelasSeguros;
    // An insurance start at or before month 0 becomes 0: works start 3 with offset -5 gives -2,
    // and so 0. The end counts ParcelasSeguros months from that start.
    pd.InicioSeguro = d.InicioSeguros + e.InicioObras < 1 ? 0 : e.InicioObras + d.InicioSeguros;
    pd.FimSeguro = pd.InicioSeguro + d.ParcelasSeguros - 1;
    pd.TotalSeguro = (d.PercRiscoEngenharia + d.PercConclusaoObra + d.PercResponsabilidadeCivil + d.PercGOC) * C +
                     d.PercPTTS * (e.ValorVenal + C) + d.PercOutrosSeguros * C;

    pd.TaxaIptuNaoVendidas = e.TaxaIptuNaoVendidas;
    // The per-unit condominium, times the share charged on unsold units, over the average unit
    // price becomes a rate on unsold sales value. With no positive price it is 0.
    pd.TaxaCondominio = P > 0.0 ? d.CondominioUnidade * d.PercCondominioNaoVendidas / P : 0.0;
    // The per-unit contract and individualisation values become rates on sales value in the same
    // way.
    pd.LegalizacaoPorValor[0] = P > 0.0 ? d.ValorContratoUnidade / P : 0.0;
    pd.LegalizacaoPorValor[1] = P > 0.0 ? d.ValorIndividualizacaoUnidade / P : 0.0;
    pd.ValoresAposObras[0] = d.ValorConvencaoCondominio;
    pd.ValoresAposObras[1] = d.ValorHabiteSe;
    pd.ValoresAposObras[2] = d.ValorOutrosLegalizacao;
    pd.DeslocamentoAposObras = d.PrazoPagamentoLegalizacao;
    pd.TaxaInadimplencia = d.PercInadimplencia;

    pl.InicioVendas = e.InicioVendas;
    pl.FimVendas = e.FimVendas;
    pl.LegalizacaoPorValor[0] = pd.LegalizacaoPorValor[0];
    pl.LegalizacaoPorValor[1] = pd.LegalizacaoPorValor[1];
    pl.DeslocamentoAposObras = pd.DeslocamentoAposObras;
    pl.Vgv = V;
    for (int k = 0; k < 3; ++k) {
        // All three entries get the same net value V - S.
        pl.VgvLiquido[k] = V - e.VgvPermutado;
        pl.ValoresAposObras[k] = pd.ValoresAposObras[k];
    }
}

namespace {

// Spread brokerage: instalments per sale, at least 1.
int ParcelasCorretagem(const p_ParametrosDespesas& p)
{
    return Sim(p.CorretagemParcelada) ? std::max(1, p.ParcelasCorretagem) : 1;
}

int LinhasCorretagem(const p_ParametrosDespesas& p, int linhasVendas)
{
    // Brokerage deducted from the price is paid by no one here: its months must not lengthen the run.
    if (!Sim(p.CorretagemInclusa)) return 0;
    // The last sale row, linhasVendas - 1, paid from the offset over R months, ends in row offset
    // + linhasVendas + R - 2, and this count covers it. Offset 1, 10 sales rows and 3 instalments
    // give 13 rows.
    return p.DeslocamentoCorretagem + linhasVendas + ParcelasCorretagem(p) - 1;
}

int LinhasProjetos(const p_ParametrosDespesas& p)
{
    // Projects inside the works budget are paid with the works: their months outside it are not read.
    return Sim(p.ProjetosEmUso) ? p.InicioProjetos + p.ParcelasProjetos : 0;
}

int LinhasEstande(const p_ParametrosDespesas& p)
{
    // At least the month of the stand cost itself, also without maintenance months.
    return p.InicioVendas + p.DeslocamentoEstande + std::max(1, p.MesesManutencaoEstande);
}

int LinhasMarketing(const p_ParametrosDespesas& p)
{
    // FimMarketing is an index, so the column needs one more row. Separate items can run past the
    // campaign end, and then they set the length.
    int linhas = p.FimMarketing + 1;
    if (!Sim(p.PlanoMarketing) && p.MesesItensMarketing > 0)
        linhas = std::max(linhas, p.InicioMarketing + p.MesesItensMarketing);
    return linhas;
}

// Never fewer than one row, so a window that ends before month 0 still yields a valid column.
Eigen::MatrixXd Coluna(int linhas) { return Eigen::MatrixXd::Zero(std::max(1, linhas), 1); }

// An amount due before the study start (a stand opened before the launch, for instance) is charged in month 0.
void Somar(Eigen::MatrixXd& c, int mes, double valor)
{
    mes = std::max(mes, 0);
    // Amounts at or past the column's last row are dropped. For this reason each kernel sizes its
    // column with the same Linhas helper that LinhasDespesas uses.
    if (mes < c.rows()) c(mes, 0) += valor;
}

} // namespace

int LinhasDespesas(const p_ParametrosDespesas& p, int linhasVendas)
{
    // linhasVendas + 1 keeps the matrix at least as long as the unsold-stock and legalisation
    // columns, which are one row longer than the sales.
    return std::max({LinhasEstande(p), LinhasProjetos(p), p.FimAdministracao + 1, LinhasCorretagem(p, linhasVendas),
                     p.FimSeguro + 1, LinhasMarketing(p), linhasVendas + 1});
}

Eigen::MatrixXd CalcDistribuicaoPorTipo(int tipo, p_ParametrosDespesas p,
                                        const Eigen::Ref<const Eigen::MatrixXd>& vendas)
{
    // Each kind is one more than the ColunaDespesa index of its column: kind 1 is column Estande,
    // kind 6 is Seguros.
    switch (tipo) {
    case 1: {
        Eigen::MatrixXd c = Coluna(LinhasEstande(p));
        const int m0 = p.InicioVendas + p.DeslocamentoEstande;
        // The stand cost falls once in its first month. Maintenance then adds the monthly amount
        // to that same month and to each following maintenance month.
        Somar(c, m0, p.CustoEstande);
        for (int k = 0; k < p.MesesManutencaoEstande; ++k) Somar(c, m0 + k, p.ManutencaoEstandeMensal);
        return c;
    }
    case 2: {
        Eigen::MatrixXd c = Coluna(LinhasProjetos(p));
        const int n = p.ParcelasProjetos;
        if (!Sim(p.ProjetosEmUso) || n < 1) return c;
        const int m0 = p.InicioProjetos;
        const double custo = p.CustoProjetos;
        const double* s = p.PercProjetos;
        // One instalment takes the whole cost. With two or three, the last one takes whatever the
        // earlier shares leave, so the whole cost is spread even when the stored shares do not sum
        // to 1.
        if (n == 1) {
            Somar(c, m0, custo);
        } else if (n == 2) {
            Somar(c, m0, s[0] * custo);
            Somar(c, m0 + 1, (1.0 - s[0]) * custo);
        } else if (n == 3) {
            Somar(c, m0, s[0] * custo);
            Somar(c, m0 + 1, s[1] * custo);
            Somar(c, m0 + 2, (1.0 - s[0] - s[1]) * custo);
        } else {
            for (int k = 0; k < 3; ++k) Somar(c, m0 + k, s[k] * custo);
            // From the fourth instalment on, the remaining share is split equally. Five
            // instalments with shares 0.2, 0.3 and 0.1 put 0.2 of the cost in each of the last two
            // months.
            for (int k = 3; k < n; ++k) Somar(c, m0 + k, p.PercProjetosRestante * custo / (n - 3));
        }
        return c;
    }
    case 3: {
        Eigen::MatrixXd c = Coluna(p.FimAdministracao + 1);
        for (int m = p.InicioAdministracao; m <= p.FimAdministracao; ++m) Somar(c, m, p.AdministracaoMensal);
        return c;
    }
    case 4: {
        // The column check comes before any sizing, so a sales argument with the wrong shape gives
        // the plain 1 x 1 zero column.
        if (vendas.cols() != 1) return Eigen::MatrixXd::Zero(1, 1);
        const int linhasVendas = static_cast<int>(vendas.rows());
        Eigen::MatrixXd c = Coluna(LinhasCorretagem(p, linhasVendas));
        if (!Sim(p.CorretagemInclusa) || linhasVendas < 1) return c;
        const int R = ParcelasCorretagem(p);
        // The prize rate always counts; commission and management count only when their flags are
        // set. The sum is split over the R instalments. Rates 0.04, 0.01 and 0.01 with both flags
        // set and R = 3 give 0.02 per instalment, so a sale of 100 in row 2 with offset 1 adds 2
        // in each of months 3, 4 and 5.
        double b = p.TaxasCorretagem[2];
        if (Sim(p.UsaTaxaCorretagem[0])) b += p.TaxasCorretagem[0];
        if (Sim(p.UsaTaxaCorretagem[1])) b += p.TaxasCorretagem[1];
        b /= R;
        // Each sale k is paid in R equal parts in months R57 + k .. R57 + k + R - 1.
        for (int k = 0; k < linhasVendas; ++k) {
            const double parte = b * vendas(k, 0);
            // A month with no sales would add only zeros, so it is skipped.
            if (parte == 0.0) continue;
            for (int j = 0; j < R; ++j) Somar(c, p.DeslocamentoCorretagem + k + j, parte);
        }
        return c;
    }
    case 5: {
        Eigen::MatrixXd c = Coluna(LinhasMarketing(p));
        const int c0 = p.InicioMarketing;
        const int fim = p.FimMarketing;
        if (Sim(p.PlanoMarketing)) {
            // The single plan splits its total equally over the campaign months. A campaign that
            // ends before it starts charges nothing.
            const int meses = fim - c0 + 1;
            if (meses >= 1)
                for (int m = c0; m <= fim; ++m) Somar(c, m, p.TotalPlanoUnico / meses);
            return c;
        }
        // Separate items are split equally over their own months from the campaign start,
        // independent of the campaign end. Zero item months charge no items.
        for (int k = 0; k < p.MesesItensMarketing; ++k) Somar(c, c0 + k, p.TotalItensMarketing / p.MesesItensMarketing);
        // A campaign shorter than the media plan still spends the whole media budget: the parts that would fall
        // after its end, and the rest when no month is left after the fourth, are charged in its last month.
        for (int m = c0; m <= fim; ++m) {
            const int k = m - c0;
            if (k < 4) {
                Somar(c, m, p.MidiaPartes[k]);
                if (m == fim) {
                    for (int j = k + 1; j < 4; ++j) Somar(c, m, p.MidiaPartes[j]);
                    Somar(c, m, p.MidiaRestante);
                }
            } else {
                // Months after the fourth share the rest equally, and there are fim - c0 - 3 of
                // them: campaign months 2..9 leave months 6..9, four months that each take a
                // quarter. When FimMarketing precedes InicioMarketing this loop does not run and
                // no media amount is charged.
                Somar(c, m, p.MidiaRestante / (fim - c0 - 3));
            }
        }
        return c;
    }
    case 6: {
        Eigen::MatrixXd c = Coluna(p.FimSeguro + 1);
        // Insurance is split equally over its months; with no months nothing is charged.
        if (p.MesesSeguro > 0)
            for (int m = p.InicioSeguro; m <= p.FimSeguro; ++m) Somar(c, m, p.TotalSeguro / p.MesesSeguro);
        return c;
    }
    default: return Eigen::MatrixXd::Zero(1, 1);
    }
}

namespace {

// The charges of the unsold units month by month; `encargo(u, iptu, foro, condominio)` receives every row u of the
// stage's window (the rows outside it are all zero).
template <class Encargo>
void PercorrerEncargosEstoque(const p_EncargosEstoque& p, const Eigen::Ref<const Eigen::MatrixXd>& vendas,
                              Encargo&& encargo)
{
    const int linhasVendas = static_cast<int>(vendas.rows());
    // Row u's calendar month comes from the study date, so the annual IPTU and FORO windows are
    // matched against calendar months, not month indexes.
    const int mesInicial = MesDoAnoDaData(p.DataEstudo);
    const double Vn = p.VgvEtapa;
    const double w = p.BaseIptu;
    // Instalments per year are at least 1, so the per-instalment amounts below never divide by 0.
    const int parcelasIptu = std::max(1, ParcelasNoAno(p.ParcelasIptu));
    const int parcelasForo = std::max(1, ParcelasNoAno(p.ParcelasForo));
    // A quotient whose divisor is 0 charges nothing rather than an infinite amount.
    const auto razao = [](double a, double b) { return b != 0.0 ? a / b : 0.0; };

    const JanelaAnual janelaIptu(p.InicioIptu, p.ParcelasIptu);
    const JanelaAnual janelaForo(p.InicioForo, p.ParcelasForo);
    // the factors that do not change from month to month, worked out once in the order the month's product takes
    const double iptuPorParcela = p.TaxaIptuNaoVendidas / parcelasIptu;
    const double foroPorParcela = p.ValorForo / parcelasForo * razao(p.CustoObraEtapa, p.CustoObrasTotal);
    // Vn / w scales both taxes from the IPTU base up to the stage's value; with w = 0 both taxes
    // are 0.
    const double fatorBase = razao(Vn, w);
    double c2 = 0.0;                          // sales of months 0..u-2
    int mes = MesDoAnoDaLinha(mesInicial, 1); // calendar month of row u
    for (int u = 1; u <= linhasVendas; ++u, mes = mes == 12 ? 1 : mes + 1) {
        const double c1 = c2 + vendas(u - 1, 0); // sales of months 0..u-1
        // Only rows after the month following the last works month, up to one past the last sales
        // month, are charged. Last works month 10 and sales end 20 give rows 12..21.
        if (p.UltimoMesObra + 1 < u && u <= p.FimVendas + 1) {
            double iptu = 0.0, foro = 0.0;
            // IPTU and FORO use the value unsold through row u - 2, which is one month behind the
            // condominium's sales through row u - 1.
            if (janelaIptu.Contem(mes)) iptu = iptuPorParcela * (Vn - c2) * fatorBase;
            // FORO takes this stage's share of the works cost times the unsold fraction of its
            // value: Vn = 100 with 40 sold gives 0.6.
            if (janelaForo.Contem(mes)) foro = foroPorParcela * razao(Vn - c2, Vn) * fatorBase;
            encargo(u, iptu, foro, (Vn - c1) * p.TaxaCondominio);
        }
        c2 = c1;
    }
}

} // namespace

Eigen::MatrixXd CalcEncargosMensaisEstoque(p_EncargosEstoque p, const Eigen::Ref<const Eigen::MatrixXd>& vendas)
{
    if (vendas.cols() != 1) return Eigen::MatrixXd::Zero(1, 3);
    // The matrix has one row more than the sales, since u runs up to the row count; row 0 stays
    // zero.
    Eigen::MatrixXd m = Eigen::MatrixXd::Zero(vendas.rows() + 1, 3);
    PercorrerEncargosEstoque(p, vendas, [&m](int u, double iptu, double foro, double condominio) {
        m(u, 0) = iptu;
        m(u, 1) = foro;
        m(u, 2) = condominio;
    });
    return m;
}

bool SomarEncargosMensaisEstoque(const p_EncargosEstoque& p, const Eigen::Ref<const Eigen::MatrixXd>& vendas,
                                 Eigen::Ref<Eigen::VectorXd> iptuForo, Eigen::Ref<Eigen::VectorXd> condominio)
{
    // The columns must hold index vendas.rows(), the last u. Amounts are added, not assigned, so
    // several stages can accumulate into the same columns.
    if (vendas.cols() != 1 || iptuForo.size() <= vendas.rows() || condominio.size() <= vendas.rows()) return false;
    PercorrerEncargosEstoque(p, vendas, [&](int u, double iptu, double foro, double valorCondominio) {
        iptuForo(u) += iptu + foro;
        condominio(u) += valorCondominio;
    });
    return true;
}

Eigen::MatrixXd CalcCustoMensalComEventos(p_ParametrosLegalizacao p, const Eigen::Ref<const Eigen::MatrixXd>& vendas,
                                          const Eigen::Ref<const Eigen::MatrixXd>& eventos)
{
    if (vendas.cols() != 1 || vendas.rows() < 1 || eventos.cols() != 1 || eventos.rows() >= 20 || !eventos.allFinite())
        return Eigen::MatrixXd::Zero(1, 1);
    const int linhasVendas = static_cast<int>(vendas.rows());
    const double aposObras = p.ValoresAposObras[0] + p.ValoresAposObras[1] + p.ValoresAposObras[2];
    // Month of each stage's after-works costs; a month before the study start is charged in month 0.
    std::vector<int> meses;
    for (Eigen::Index k = 0; k < eventos.rows(); ++k) {
        // Event months are clamped to kLimiteMeses in either direction before the cast to int, so
        // a large value cannot overflow the conversion.
        const int e = static_cast<int>(std::clamp(eventos(k, 0), -1.0 * kLimiteMeses, 1.0 * kLimiteMeses));
        // With offset 3 and a last works month of 24, that stage's amounts fall in month 27; a sum
        // below 0 goes to month 0.
        meses.push_back(std::max(0, LimitarMeses(p.DeslocamentoAposObras) + e));
    }
    int linhas = linhasVendas + 1;
    // The column reaches the latest event month: with 20 sales rows and month 27 it has 28 rows.
    for (int m : meses) linhas = std::max(linhas, m + 1);

    Eigen::MatrixXd c = Eigen::MatrixXd::Zero(linhas, 1);
    const double liquido = p.VgvLiquido[0];
    if (liquido > 0.0) {
        // The per-value rates apply to sales grossed up by V over the net value V - S, so V = 100
        // and S = 20 scale them by 1.25. With no positive net value, no per-value cost is charged.
        const double fator = p.Vgv / liquido * (p.LegalizacaoPorValor[0] + p.LegalizacaoPorValor[1]);
        // The months run from max(0, s0) to s1, but stop at the last sales row.
        for (int m = std::max(0, p.InicioVendas); m <= p.FimVendas && m < linhasVendas; ++m)
            c(m, 0) += fator * vendas(m, 0);
    }
    // Each stage's after-works costs fall in their month, also after the last sales month.
    for (int m : meses) c(m, 0) += aposObras;
    return c;
}

Eigen::MatrixXd CalcPercentualNoIntervalo(double taxa, int primeiroMes, const Eigen::Ref<const Eigen::MatrixXd>& vetor)
{
    // A vector of fewer than two rows is refused.
    if (vetor.cols() != 1 || vetor.rows() < 2) return Eigen::MatrixXd::Zero(1, 1);
    const int linhas = static_cast<int>(vetor.rows());
    // The result is one row longer than the vector. Its last row, and any rows before primeiroMes,
    // stay 0.
    Eigen::MatrixXd c = Eigen::MatrixXd::Zero(linhas + 1, 1);
    for (int m = std::max(0, primeiroMes); m < linhas; ++m) c(m, 0) = taxa * vetor(m, 0);
    return c;
}

Eigen::MatrixXd CalcPercentualSobreVetor(p_ISSQN p, const Eigen::Ref<const Eigen::MatrixXd>& vetor)
{
    if (vetor.cols() != 1 || vetor.rows() < 1) return Eigen::MatrixXd::Zero(1, 1);
    // Any form other than 2 gives zeros as long as the vector, not the 1 x 1 refusal column.
    if (p.FormaIssqn != 2) return Eigen::MatrixXd::Zero(vetor.rows(), 1);
    return vetor * (p.AliquotaIssqn * p.PercMaoObra);
}
