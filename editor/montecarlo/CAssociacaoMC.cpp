/*
 * Keeps, for each touched Monte Carlo variable, the binding choices it had before its first edit,
 * and turns the current choices into values by calling the model's callbacks. Each Definir method
 * first records a snapshot through Marcar and then edits the variable in place. Aplicar checks
 * every touched variable before writing any, then fills in value, label and description for each;
 * Cancelar writes the snapshots back. Both methods clear the snapshots, so the next edit starts a
 * fresh round.
 */
#include "editor/montecarlo/CAssociacaoMC.h"

#include "editor/montecarlo/TextosMonteCarlo.h"
#include "modelo/registros/LeituraCodigos.h"
#include "plataforma/quadro/TextoUtf8.h"

namespace {

TextoLargo Largo(const QString& texto) { return TextoLargo(texto.toStdWString()); }

} // namespace

void CAssociacaoMC::Marcar(int variavel)
{
    const MCVariavel& v = m_variaveis[variavel];
    // try_emplace keeps only the first snapshot, so an origin changed from 1 to 3 to 5 still goes
    // back to 1 on Cancelar.
    m_anteriores.try_emplace(variavel, Escolhas{v.Origem, v.Etapa, v.Item, v.EscolhaValor});
}

void CAssociacaoMC::DefinirOrigem(int variavel, int origem)
{
    // The snapshot must be taken before the edit, or it would hold the new choice.
    Marcar(variavel);
    m_variaveis.Editar(variavel).Origem = origem;
}

void CAssociacaoMC::DefinirEtapa(int variavel, int etapa)
{
    Marcar(variavel);
    m_variaveis.Editar(variavel).Etapa = etapa;
}

void CAssociacaoMC::DefinirItem(int variavel, int item)
{
    Marcar(variavel);
    m_variaveis.Editar(variavel).Item = item;
}

void CAssociacaoMC::DefinirEscolhaValor(int variavel, int escolha)
{
    Marcar(variavel);
    m_variaveis.Editar(variavel).EscolhaValor = escolha;
}

std::vector<CAssociacaoMC::Produto> CAssociacaoMC::Produtos(int etapa) const
{
    std::vector<Produto> produtos;
    if (!EtapaValida(etapa) || !m_funcoes.MCQtdProdutos || !m_funcoes.MCLerProduto) return produtos;
    // Stages here count from 1 while the callbacks count from 0, hence etapa - 1.
    const int qtd = m_funcoes.MCQtdProdutos(etapa - 1);
    for (int i = 0; i < qtd; ++i) {
        CProdutoRecord r;
        // Reading stops at the first record for which the callback does not return 1, so the list
        // may be shorter than the count.
        if (m_funcoes.MCLerProduto(i, etapa - 1, &r) != 1) break;
        const QString rotulo = QString::fromStdWString(r.tipo) + QStringLiteral(" \\ ") +
                               QString::fromStdWString(r.subTipo) + QStringLiteral(" \\ ") +
                               QString::fromStdWString(r.tipologia);
        produtos.push_back({rotulo, {r.valorMinimo, r.valorMedio, r.valorMaximo, r.valorArbitrado}});
    }
    return produtos;
}

std::vector<CAssociacaoMC::ItemForaCUB> CAssociacaoMC::ItensForaCUB(int etapa) const
{
    std::vector<ItemForaCUB> itens;
    if (!EtapaValida(etapa) || !m_funcoes.MCQtdItensForaCUB || !m_funcoes.MCLerItemForaCUB) return itens;
    const int qtd = m_funcoes.MCQtdItensForaCUB(etapa - 1);
    for (int i = 0; i < qtd; ++i) {
        CItemForaCUBRecord r;
        if (m_funcoes.MCLerItemForaCUB(i, etapa - 1, &r) != 1) break;
        itens.push_back({QString::fromStdWString(r.descricao), r.percentualCUB, r.valorAbsoluto});
    }
    return itens;
}

QStringList CAssociacaoMC::RotulosItens(int origem, int etapa) const
{
    QStringList rotulos;
    // Only the sale-price and outside-CUB origins have lists; any other origin gets an empty one.
    if (origem == OrigemMC::PrecoVenda)
        for (const Produto& p : Produtos(etapa)) rotulos << p.rotulo;
    else if (origem == OrigemMC::ItemForaCUB)
        for (const ItemForaCUB& i : ItensForaCUB(etapa)) rotulos << i.rotulo;
    return rotulos;
}

void CAssociacaoMC::AplicarEm(MCVariavel& v) const
{
    const int k = v.Etapa;
    // The value goes to both Media and ValorModelo.
    const auto definir = [&v](double valor, const QString& rotulo, const QString& descricao) {
        v.Media = valor;
        v.ValorModelo = valor;
        v.Rotulo = Largo(rotulo);
        v.Descricao = Largo(descricao);
    };
    const auto porEtapa = [&](int (*funcao)(int), const char* rotulo, const char* descricao) {
        // a stage from the file may be the smallest int: no stage below 1 is read
        definir(funcao && k >= 1 ? funcao(k - 1) : 0, Texto(rotulo), Texto(descricao).arg(k));
    };
    switch (v.Origem) {
    case OrigemMC::PrecoVenda: {
        const auto produtos = Produtos(k);
        // An item beyond the stage's list gets value 0, with the missing-product text as both its
        // label and its description.
        if (v.Item < 0 || v.Item >= static_cast<int>(produtos.size())) {
            definir(0.0, Texto(kProdutoInexistente), Texto(kProdutoInexistente));
            break;
        }
        const Produto& p = produtos[static_cast<std::size_t>(v.Item)];
        // Choices 0 to 3 pick the minimum, medium, maximum or arbitrated price; any other choice
        // yields 0. The description shows the item counted from 1.
        const double valor =
            v.EscolhaValor >= 0 && v.EscolhaValor < 4 ? p.precos[static_cast<std::size_t>(v.EscolhaValor)] : 0.0;
        definir(valor, p.rotulo, Texto(kDescricaoPrecoVenda).arg(p.rotulo).arg(v.Item + 1).arg(k));
        break;
    }
    case OrigemMC::InicioVendas:
        porEtapa(m_funcoes.MCInicioVendasEtapa, kRotuloInicioVendas, kDescricaoInicioVendas);
        break;
    case OrigemMC::PrazoVendas:
        porEtapa(m_funcoes.MCDuracaoVendasEtapa, kRotuloPrazoVendas, kDescricaoPrazoVendas);
        break;
    case OrigemMC::CUB:
        definir(m_funcoes.MCValorCUBEtapa && k >= 1 ? m_funcoes.MCValorCUBEtapa(k - 1) : 0.0, Texto(kRotuloCUB),
                Texto(kDescricaoCUB).arg(k));
        break;
    case OrigemMC::ItemForaCUB: {
        const auto itens = ItensForaCUB(k);
        if (v.Item < 0 || v.Item >= static_cast<int>(itens.size())) {
            definir(0.0, Texto(kItemInexistente), Texto(kItemInexistente));
            break;
        }
        const ItemForaCUB& i = itens[static_cast<std::size_t>(v.Item)];
        // When NaoZero holds for the choice, the total spend is taken; otherwise the percentage is
        // used.
        const double valor = NaoZero(v.EscolhaValor) ? i.gastoTotal : i.percentual;
        definir(valor, i.rotulo, Texto(kDescricaoItemForaCUB).arg(i.rotulo).arg(v.Item + 1).arg(k));
        break;
    }
    case OrigemMC::InicioObras: porEtapa(m_funcoes.MCInicioObraEtapa, kRotuloInicioObras, kDescricaoInicioObras); break;
    case OrigemMC::PrazoObras:
        porEtapa(m_funcoes.MCDuracaoObraEtapa, kRotuloTerminoObras, kDescricaoTerminoObras);
        break;
    default:
        // Other origins only have their values zeroed; label and description stay as they were.
        v.Media = 0.0;
        v.ValorModelo = 0.0;
        break;
    }
}

QString CAssociacaoMC::Aplicar()
{
    // Every refusal first, so that a refused Aplicar writes nothing.
    for (const auto& [indice, anterior] : m_anteriores) {
        const MCVariavel& v = m_variaveis[indice];
        // Removed variables are not checked. For the rest, an origin that needs a stage paired
        // with a stage outside 1 to QtdEtapas stops here: no variable has been written, and the
        // snapshots remain for Cancelar.
        if (v.Removida == 0 && ExigeEtapa(v.Origem) && !EtapaValida(v.Etapa))
            return Texto(kMsgOrigemSemEtapa)
                .arg(QString::fromStdWString(v.Nome.Texto()))
                .arg(Texto(kOrigens[v.Origem]));
    }
    for (const auto& [indice, anterior] : m_anteriores) {
        // Removed variables are not read. Their snapshots are cleared with the rest below, so
        // their edited choices stay.
        if (m_variaveis[indice].Removida != 0) continue;
        AplicarEm(m_variaveis.Editar(indice));
        // Each variable that is written marks the collection as changed.
        m_variaveis.MarcarAlterada();
    }
    m_anteriores.clear();
    return {};
}

void CAssociacaoMC::Cancelar()
{
    // Removed variables get their choices back too.
    for (const auto& [indice, a] : m_anteriores) {
        MCVariavel& v = m_variaveis.Editar(indice);
        v.Origem = a.origem;
        v.Etapa = a.etapa;
        v.Item = a.item;
        v.EscolhaValor = a.escolha;
    }
    // After clearing, a later Aplicar or Cancelar touches nothing until the next edit.
    m_anteriores.clear();
}
