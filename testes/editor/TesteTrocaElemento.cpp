// Every page with a stage or loan selector: a switch writes the element left (and only it), the save writes the
// element shown, and the elements never shown keep what they held.
#include "AjudaEditor.h"

#include "editor/janela/CFrmEmpreendimentos.h"
#include "plataforma/kit/NumericEdit.h"
#include "testes/comum/RecordingMessageService.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

using P = p_Propriedades;

// One page's selector under test. seletor is the page the window opens on, combo and campo are the
// object names looked up in the window, and ler reads element e of that field's array from the
// record.
struct Caso {
    const char* nome;
    int seletor;
    const char* combo;
    const char* campo;
    double escala; // stored = typed × escala
    double (*ler)(const P&, int);
};

// Only the permuta case scales: a typed 7 is stored as 0.07, so its checks compare against 7 ×
// 0.01. The other cases store what is typed.
const Caso kCasos[] = {
    {"permuta", 3, "comboEtapa", "editPercPermutaEtapa", 0.01, [](const P& p, int e) { return p.PercPermutaEtapa[e]; }},
    {"obras", 4, "comboEtapa", "editInicioEtapa", 1, [](const P& p, int e) { return double(p.IniciosObra[e]); }},
    {"vendas", 5, "comboEtapa", "editInicioVendas", 1, [](const P& p, int e) { return double(p.InicioVendas[e]); }},
    {"financiamento", 7, "comboSeletor", "editMesFormalizacao", 1,
     [](const P& p, int e) { return double(p.MesFormalizacao[e]); }},
    {"emprestimos", 9, "comboSeletor", "editMesLiberacao", 1,
     [](const P& p, int e) { return double(p.MesLiberacaoEmprestimo[e]); }},
};

TEST(TrocaDeElemento, TrocaGravaODeixadoESalvarGravaOMostrado)
{
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        p_Propriedades original = RegistroCom(3, 3);
        original.PaginaInicial = c.seletor;
        quadro::RecordingMessageService mensagens;
        // The window writes into registro, which the checks below read, so each case starts from a
        // fresh copy of the same record.
        p_Propriedades registro = original;
        CFrmEmpreendimentos janela(registro, mensagens);
        janela.show();
        auto* combo = Achar<QComboBox>(&janela, c.combo);
        auto* campo = Achar<kit::NumericEdit>(&janela, c.campo);
        ASSERT_TRUE(combo && campo);

        Digitar(campo, QStringLiteral("7"));
        EXPECT_EQ(c.ler(registro, 0), 0.0); // nothing written while typing
        // Leaving element 1 is what writes its typed 7 into index 0.
        combo->setCurrentIndex(1);
        EXPECT_DOUBLE_EQ(c.ler(registro, 0), 7 * c.escala);
        EXPECT_EQ(campo->value(), 0.0); // element 2 shows its own value
        Digitar(campo, QStringLiteral("8"));
        // Going back writes the 8 typed for element 2 into index 1, and reloads index 0's stored 7
        // into the field.
        combo->setCurrentIndex(0);
        EXPECT_DOUBLE_EQ(c.ler(registro, 1), 8 * c.escala);
        EXPECT_DOUBLE_EQ(campo->value(), 7 * c.escala);
        // Element 3 is chosen but never left. Its 9 reaches the record only through the save, and
        // index 0 must still hold 7 afterwards.
        combo->setCurrentIndex(2);
        Digitar(campo, QStringLiteral("9"));
        EXPECT_EQ(c.ler(registro, 2), 0.0);
        ASSERT_TRUE(janela.SalvarEFechar()) << mensagens.lastText().toStdString();
        EXPECT_DOUBLE_EQ(c.ler(registro, 2), 9 * c.escala);
        EXPECT_DOUBLE_EQ(c.ler(registro, 0), 7 * c.escala);
    }
}

} // namespace
