// The grid handed a new sheet while memory runs out in someone listening to its model: neither the grid nor its model
// is left on a sheet already freed, and the grid goes on.
#include "resultados/grade/CMergeGridCtrl.h"
#include "resultados/grade/ModeloFolha.h"
#include "testes/comum/AlocacaoRecusada.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr CorRgb kBranco = Rgb(255, 255, 255), kPreto = Rgb(0, 0, 0);

// A sheet of `linhas` rows under a title merged across its three columns.
std::unique_ptr<FolhaResultado> Folha(int linhas, const QString& titulo)
{
    auto f = std::make_unique<FolhaResultado>();
    for (int largura : {60, 90, 90}) f->AdicionarColuna(largura);
    f->AdicionarLinhas(linhas);
    f->EscreverCelulaMesclada({0, 0, 2, 0}, titulo, AlinharEsquerda, kVerticalMeio, true, true, false, kBranco, kPreto);
    for (int l = 1; l < linhas; ++l)
        f->EscreverCelula(l, 1, double(l), AlinharDireita, kVerticalMeio, true, false, false, kBranco, kPreto);
    return f;
}

} // namespace

// A view of the model asks for memory as it hears of the new sheet, before or after the model has taken it, and gets
// none. The grid then shows the old sheet or none, its model reads the same sheet as the grid (never a freed one),
// the grid paints and is destroyed cleanly, and with memory back it shows the next sheet.
TEST(GradeSemMemoria, FolhaRecusadaNaEntregaAoModeloNaoDeixaPonteiroSolto)
{
    const struct {
        const char* nome;
        bool depois; // the view hears of it once the model has the new sheet
    } casos[] = {
        {"antes de o modelo tomar a folha", false},
        {"depois de o modelo tomar a folha", true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto grade = std::make_unique<CMergeGridCtrl>();
        grade->resize(400, 300);
        grade->show();
        grade->DefinirFolha(Folha(3, QStringLiteral("Antiga")));
        const FolhaResultado* antiga = grade->Folha();
        ASSERT_FALSE(grade->grab().isNull());

        bool recusar = true;
        const auto semMemoria = [&recusar] {
            if (!recusar) return;
            recusar = false;
            RecusarAlocacaoNumero(1);
            // Called, not a new-expression: the compiler may leave out an allocation nobody uses.
            ::operator delete(::operator new(64));
        };
        const QMetaObject::Connection ouvinte =
            caso.depois ? QObject::connect(grade->Modelo(), &QAbstractItemModel::modelReset, semMemoria)
                        : QObject::connect(grade->Modelo(), &QAbstractItemModel::modelAboutToBeReset, semMemoria);
        EXPECT_THROW(grade->DefinirFolha(Folha(400, QStringLiteral("Nova"))), std::bad_alloc);
        RecusarAlocacaoNumero(0);
        QObject::disconnect(ouvinte);
        ASSERT_FALSE(recusar) << "memory never ran out";

        EXPECT_TRUE(grade->Folha() == nullptr || grade->Folha() == antiga);
        EXPECT_EQ(grade->Modelo()->Folha(), grade->Folha());
        EXPECT_EQ(grade->Modelo()->rowCount(), grade->Folha() ? grade->Folha()->QtdLinhas() : 0);
        EXPECT_FALSE(grade->grab().isNull());

        grade->DefinirFolha(Folha(5, QStringLiteral("Depois")));
        EXPECT_EQ(grade->Modelo()->rowCount(), 5);
        EXPECT_EQ(grade->Modelo()->data(grade->Modelo()->index(0, 0)).toString(), QStringLiteral("Depois"));
        EXPECT_EQ(grade->columnSpan(0, 0), 3);
        EXPECT_FALSE(grade->grab().isNull());
        grade.reset();
        QApplication::processEvents();
    }
}
