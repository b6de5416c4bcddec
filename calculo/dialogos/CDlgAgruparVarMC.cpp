/*
 * Builds the correlation request for Monte Carlo variables. The list's ticks decide which
 * variables take part, and each change of them rebuilds the grid as a k-by-k matrix whose first
 * column only names the rows. VerificarValor warns about a typed cell at once. accept reads the
 * whole grid and requires at least two variables, a symmetric matrix and off-diagonal values
 * inside the accepted band, then lets ValidarMatrizCorrelacao judge the matrix as a whole. Alvo is
 * set only when accept succeeds, so Indices and Alvo belong together only after the dialog ended
 * Accepted.
 */
#include "calculo/dialogos/CDlgAgruparVarMC.h"

#include "calculo/CorrelacaoPostos.h"
#include "plataforma/kit/CheckList.h"
#include "plataforma/kit/NumericGrid.h"
#include "plataforma/quadro/IMessageService.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kCorrelacaoMaxima = 0.95;

// A pairwise correlation is accepted only inside [-0.95, 0.95] and not at 0: 0.95 and -0.95 pass,
// while 0.96 and 0.0 do not.
bool CorrelacaoAceita(double valor)
{
    return valor != 0.0 && valor <= kCorrelacaoMaxima && valor >= -kCorrelacaoMaxima;
}

} // namespace

CDlgAgruparVarMC::CDlgAgruparVarMC(const std::vector<MCVariavel>& variaveis, int n, quadro::IMessageService& mensagens,
                                   QWidget* parent)
    : kit::ResizableDialog(parent), m_mensagens(mensagens)
{
    setObjectName("CDlgAgruparVarMC");
    setWindowTitle("Reagrupar Variáveis de Monte Carlo");
    m_lista = new kit::CheckList(this);
    m_lista->setObjectName("listaVariaveis");
    // n is held to [0, size]. With 5 variables, n = 8 offers 5 and n = -1 offers none, so the loop
    // never reads past the vector. The first two entries start ticked, so a list of two or more
    // opens with a 2 x 2 matrix ready.
    const int quantas = std::clamp(n, 0, static_cast<int>(variaveis.size()));
    for (int i = 0; i < quantas; ++i) {
        const MCVariavel& v = variaveis[static_cast<std::size_t>(i)];
        m_lista->addEntry(QString("%1 (%2)").arg(QString::fromStdWString(v.Nome.Texto()),
                                                 QString::fromStdWString(v.Descricao.Texto())),
                          i < 2);
    }
    m_grade = new kit::NumericGrid(this);
    m_grade->setObjectName("gradeAlvo");
    m_grade->setSortingEnabled(false);

    // Any change of the ticks starts the grid again, every value back to 0.
    connect(m_lista, &kit::CheckList::checksChanged, this, &CDlgAgruparVarMC::Reconstruir);
    connect(m_grade, &kit::NumericGrid::valueEdited, this, &CDlgAgruparVarMC::VerificarValor);

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->button(QDialogButtonBox::Cancel)->setText("Cancelar");
    connect(botoes, &QDialogButtonBox::accepted, this, &CDlgAgruparVarMC::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &CDlgAgruparVarMC::reject);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(m_lista, 1);
    corpo->addWidget(m_grade, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(corpo);
    layout->addWidget(botoes);
    Reconstruir();
}

void CDlgAgruparVarMC::Reconstruir()
{
    m_indices.clear();
    // The ticked positions are list rows. They are also positions in the variables vector, because
    // the entries were added in that order starting from index 0.
    for (int i : m_lista->checkedIndices()) m_indices.push_back(i);
    const int k = static_cast<int>(m_indices.size());
    std::vector<kit::NumericGrid::Column> colunas = {kit::NumericGrid::Column::text("Variável", 240)};
    // Column 0 names the variable and column i holds variable i-1. Cell (row r, column r+1) is
    // therefore the diagonal, as VerificarValor and accept assume.
    for (int i = 1; i <= k; ++i) colunas.push_back(kit::NumericGrid::Column::number(QString("x%1").arg(i), 140, 4));
    m_grade->setRows(0); // every cell made anew, at 0
    m_grade->setColumns(colunas);
    m_grade->setRows(k);
    for (int i = 0; i < k; ++i) m_grade->setText(i, 0, QString("x%1").arg(i + 1));
}

void CDlgAgruparVarMC::VerificarValor(int linha, int coluna)
{
    // A warning only: the value stays, and OK checks the whole matrix again.
    const double valor = m_grade->number(linha, coluna);
    if (coluna == linha + 1) {
        if (valor != 1.0)
            m_mensagens.show("Valores na diagonal devem ser iguais a 1.0!", quadro::IMessageService::Icon::Warning);
    } else if (!CorrelacaoAceita(valor)) {
        m_mensagens.show("Valores devem estar compreendidos entre -0.95 e + 0.95 e diferentes de 0.0!",
                         quadro::IMessageService::Icon::Warning);
    }
}

void CDlgAgruparVarMC::accept()
{
    using Icone = quadro::IMessageService::Icon;
    // m_indices reflects the ticks as of the last Reconstruir, which runs on every tick change, so
    // k matches the grid's rows and number columns.
    const int k = static_cast<int>(m_indices.size());
    if (k < 2) {
        m_mensagens.show("Selecione ao menos duas variáveis para correlacionar.", Icone::Warning);
        return;
    }
    Eigen::MatrixXd alvo = Eigen::MatrixXd::Identity(k, k);
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j) {
            if (i == j) continue; // the diagonal is 1 whatever the grid shows
            alvo(i, j) = m_grade->number(i, j + 1);
            // Each off-diagonal pair is checked from both sides, and only exact equality counts as
            // symmetric: 0.5 against 0.5 passes, 0.5 against 0.4999 is refused.
            if (!CorrelacaoAceita(alvo(i, j)) || alvo(i, j) != m_grade->number(j, i + 1)) {
                m_mensagens.show("A matriz de correlação precisa ser simétrica e a diagonal com valores iguais a 1.",
                                 Icone::Warning);
                return;
            }
        }
    // Pairs that are each acceptable can still contradict one another (three or more variables).
    if (auto erro = ValidarMatrizCorrelacao(alvo)) {
        m_mensagens.show(QString::fromStdString(*erro), Icone::Warning);
        return;
    }
    // The target is stored only once every check has passed, so a refused OK leaves the earlier
    // Alvo untouched and the dialog open.
    m_alvo = std::move(alvo);
    kit::ResizableDialog::accept();
}
