/*
 * Loads the Monte Carlo sample matrix from the model, one column per variable. The first m_n
 * columns are shown as a scatter of two chosen columns, a correlation grid and a property list of
 * names and descriptions. Changing the x or y combo redraws only the scatter. Correlacionar asks
 * the grouping dialog for columns and target correlations, reorders those columns in place with
 * the Iman-Conover routine, marks the samples changed and redraws the grid and the scatter. The
 * grouping run and the seed source are function members, so both can be replaced.
 */
#include "calculo/dialogos/CDlgVariaveisMC.h"

#include "calculo/CorrelacaoPostos.h"
#include "calculo/dialogos/CDlgAgruparVarMC.h"
#include "modelo/CModeloEmpImob.h"
#include "plataforma/kit/ChartWidget.h"
#include "plataforma/kit/PropertyGrid.h"
#include "plataforma/kit/ReadOnlyGrid.h"
#include "plataforma/quadro/IMessageService.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <random>

namespace {

// Property ids of the axis combos; the variables' text items use ids from 100 up, so the two never
// collide.
constexpr int kIdEixoY = 1;
constexpr int kIdEixoX = 2;

QString NomeX(int i) { return QString("x%1").arg(i + 1); }

} // namespace

CDlgVariaveisMC::CDlgVariaveisMC(CModeloEmpImob& modelo, const std::vector<MCVariavel>& variaveis,
                                 quadro::IMessageService& mensagens, QWidget* parent)
    : kit::ResizableDialog(parent), m_variaveis(variaveis), m_mensagens(mensagens)
{
    setObjectName("CDlgVariaveisMC");
    setWindowTitle("Correlações - Variavies de Monte Carlo");
    m_executar = [](CDlgAgruparVarMC& d) { return d.exec() == QDialog::Accepted; };
    // Two 32-bit draws, the first shifted into the upper half and XORed with the second, give a
    // 64-bit seed.
    m_semente = [] { return (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}(); };

    int qtdVariaveis = 0, cenarios = 0;
    std::array<double, 4> estatisticas{};
    // A failed load leaves an empty 0 by 0 matrix, so m_n becomes 0 and nothing is drawn.
    if (modelo.LerAmostrasMC(m_amostras, qtdVariaveis, cenarios, estatisticas) != 1) m_amostras.resize(0, 0);
    // The results column, when there is one, is last and takes no part here.
    const bool comResultados = modelo.Involutivo().ResultadoMC == 1;
    // Example: 5 columns with results gives 4 variables, and the cap below makes it 3 when only 3
    // variables are described.
    m_n = static_cast<int>(m_amostras.cols()) - (comResultados && m_amostras.cols() > 0 ? 1 : 0);
    m_n = std::min(m_n, static_cast<int>(variaveis.size()));
    // x starts at the second variable when there are at least two and at 0 otherwise, so it stays
    // within the combo's entries; y stays at 0.
    m_x = std::min(1, std::max(0, m_n - 1));

    m_grafico = new kit::ChartWidget(this);
    m_grafico->setObjectName("graficoDispersao");
    m_grafico->setLegendVisible(false);
    m_grafico->setZeroIncluded(false);
    m_serie = m_grafico->addSeries(kit::ChartWidget::Kind::Scatter, "Dispersão");
    m_grafico->setMarkerSize(m_serie, 8);

    m_grade = new kit::ReadOnlyGrid(this);
    m_grade->setObjectName("gradeCorrelacoes");
    m_grade->setSortingEnabled(false);

    m_propriedades = new kit::PropertyGrid(this);
    m_propriedades->setObjectName("propriedades");
    QStringList opcoes;
    for (int i = 0; i < m_n; ++i) opcoes << NomeX(i);
    const int grafico = m_propriedades->addGroup("Gráfico", "Selecione as variáveis do gráfico");
    m_propriedades->addCombo(grafico, kIdEixoY, "y", opcoes, m_y, "Informe a variável do eixo y.");
    m_propriedades->addCombo(grafico, kIdEixoX, "x", opcoes, m_x, "Informe a variável do eixo x.");
    for (int i = 0; i < m_n; ++i) {
        const MCVariavel& v = variaveis[static_cast<std::size_t>(i)];
        const int grupo = m_propriedades->addGroup("Variável de Monte Carlo - " + NomeX(i));
        // Two ids per variable, one for the name and one for the description: x3 (i = 2) gets 104
        // and 105.
        const int id = 100 + 2 * i;
        m_propriedades->addText(grupo, id, "Nome Variável", QString::fromStdWString(v.Nome.Texto()));
        m_propriedades->addText(grupo, id + 1, "Descrição Variável", QString::fromStdWString(v.Descricao.Texto()));
        m_propriedades->setItemReadOnly(id, true);
        m_propriedades->setItemReadOnly(id + 1, true);
    }
    connect(m_propriedades, &kit::PropertyGrid::propertyChanged, this, &CDlgVariaveisMC::AoMudarPropriedade);

    auto* correlacionar = new QPushButton("Correlacionar", this);
    correlacionar->setObjectName("botaoCorrelacionar");
    // Correlating needs at least two variables.
    correlacionar->setEnabled(m_n >= 2);
    auto* fechar = new QPushButton("Fechar", this);
    fechar->setObjectName("botaoFechar");
    connect(correlacionar, &QPushButton::clicked, this, &CDlgVariaveisMC::Correlacionar);
    connect(fechar, &QPushButton::clicked, this, &CDlgVariaveisMC::accept);

    auto* topo = new QHBoxLayout;
    topo->addWidget(m_grafico, 2);
    topo->addWidget(m_propriedades, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(correlacionar);
    botoes->addWidget(fechar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo, 2);
    layout->addWidget(m_grade, 1);
    layout->addLayout(botoes);

    PreencherDispersao();
    PreencherGrade();
}

void CDlgVariaveisMC::PreencherDispersao()
{
    QList<QPointF> pontos;
    // With no variables both indices fail the test, and the series is cleared with an empty list.
    if (m_x < m_n && m_y < m_n) {
        pontos.reserve(static_cast<int>(m_amostras.rows()));
        for (Eigen::Index s = 0; s < m_amostras.rows(); ++s) pontos.append({m_amostras(s, m_x), m_amostras(s, m_y)});
    }
    m_grafico->setPoints(m_serie, pontos);
}

void CDlgVariaveisMC::PreencherGrade()
{
    std::vector<kit::NumericGrid::Column> colunas = {kit::NumericGrid::Column::text("Variável", 280)};
    for (int i = 0; i < m_n; ++i) colunas.push_back(kit::NumericGrid::Column::number(NomeX(i), 140, 4));
    m_grade->setColumns(colunas);
    m_grade->setRows(m_n);
    // Starts as the identity, so with no variables nothing is computed and the grid has no rows;
    // below, the diagonal is written as exactly 1.0 whatever the routine gives.
    Eigen::MatrixXd r = Eigen::MatrixXd::Identity(m_n, m_n);
    if (m_n > 0) CalcMatrizCorrelacao(m_amostras.leftCols(m_n), r);
    for (int i = 0; i < m_n; ++i) {
        m_grade->setText(i, 0, NomeX(i));
        for (int j = 0; j < m_n; ++j) m_grade->setNumber(i, j + 1, i == j ? 1.0 : r(i, j));
    }
}

void CDlgVariaveisMC::AoMudarPropriedade(int id)
{
    if (id == kIdEixoY)
        m_y = m_propriedades->comboIndex(id);
    else if (id == kIdEixoX)
        m_x = m_propriedades->comboIndex(id);
    else
        return;
    PreencherDispersao();
}

void CDlgVariaveisMC::Correlacionar()
{
    CDlgAgruparVarMC agrupar(m_variaveis, m_n, m_mensagens, this);
    if (!m_executar(agrupar)) return;
    const std::vector<int>& indices = agrupar.Indices();
    const Eigen::Index k = static_cast<Eigen::Index>(indices.size());
    Eigen::MatrixXd X(m_amostras.rows(), k);
    // X holds copies of the chosen columns in the order the grouping dialog gives them, so column
    // c of Y goes back to column indices[c].
    for (Eigen::Index c = 0; c < k; ++c) X.col(c) = m_amostras.col(indices[static_cast<std::size_t>(c)]);
    Eigen::MatrixXd Y;
    // A fresh seed is drawn for each correlation.
    if (auto erro = InduzirCorrelacaoImanConover(X, agrupar.Alvo(), Y, 3, m_semente())) {
        m_mensagens.show(QString::fromStdString(*erro), quadro::IMessageService::Icon::Warning);
        return; // the samples as they were
    }
    for (Eigen::Index c = 0; c < k; ++c) m_amostras.col(indices[static_cast<std::size_t>(c)]) = Y.col(c);
    m_alteradas = true;
    PreencherGrade();
    PreencherDispersao();
}
