/*
 * Keeps the four option texts in one function-local static, which CarregarTextosOpcoes fills from
 * a string table and the four getters read by reference. Until a load runs, each getter gives its
 * built-in literal.
 */
#include "editor/TextosOpcoes.h"

#include "plataforma/quadro/StringTable.h"

namespace {

struct TextosOpcoes {
    QString sim = QStringLiteral("Sim");
    QString nao = QStringLiteral("Não");
    QString mensal = QStringLiteral("Mensal");
    QString anual = QStringLiteral("Anual");
};

TextosOpcoes& Textos()
{
    static TextosOpcoes textos;
    return textos;
}

// An id the table lacks falls back to the literal, so a partial table still leaves every text set.
QString DaTabela(const quadro::StringTable& tabela, int id, const char* literal)
{
    return tabela.contains(id) ? tabela.text(id) : QString::fromUtf8(literal);
}

} // namespace

const quadro::StringTable& TabelaTextosEditor()
{
    // Built on the first call only. Its entries equal the literals, so loading from it leaves the
    // texts as they started.
    static const quadro::StringTable tabela = [] {
        quadro::StringTable t;
        t.add({{kIdTextoSim, "Sim"}, {kIdTextoNao, "Não"}, {kIdTextoAnual, "Anual"}, {kIdTextoMensal, "Mensal"}});
        return t;
    }();
    return tabela;
}

void CarregarTextosOpcoes() { CarregarTextosOpcoes(TabelaTextosEditor()); }

void CarregarTextosOpcoes(const quadro::StringTable& tabela)
{
    TextosOpcoes& t = Textos();
    t.sim = DaTabela(tabela, kIdTextoSim, "Sim");
    t.nao = DaTabela(tabela, kIdTextoNao, "Não");
    t.mensal = DaTabela(tabela, kIdTextoMensal, "Mensal");
    t.anual = DaTabela(tabela, kIdTextoAnual, "Anual");
}

const QString& TextoSim() { return Textos().sim; }
const QString& TextoNao() { return Textos().nao; }
const QString& TextoMensal() { return Textos().mensal; }
const QString& TextoAnual() { return Textos().anual; }
