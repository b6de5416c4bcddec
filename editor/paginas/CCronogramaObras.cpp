/*
 * Runs the schedule-curve dialog. The controls feed LerParametros, which copies the distribution
 * type, inflection and shape into the public fields. CalcularDistribuicao turns those fields and
 * the shown duration into the preview through Distribuicao. Iniciar must run after the public
 * fields are set: it copies them into the controls with signals blocked, then draws once. accept
 * stores Prazo and Inicio only when both integer fields take their figures.
 */
#include "editor/paginas/CCronogramaObras.h"

#include "editor/dialogos/BotoesAplicarFechar.h"

#include "calculo/SeriesObras.h"
#include "editor/paginas/CCampoInteiro.h"
#include "editor/paginas/CEditGiro.h"
#include "modelo/registros/BlocosObras.h"
#include "modelo/registros/Datas.h"
#include "plataforma/kit/ChartWidget.h"
#include "plataforma/kit/ComboBox.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

Eigen::MatrixXd CCronogramaObras::Distribuicao(bool linear, double inflexao, double forma, int prazo)
{
    // An out-of-range duration returns an empty matrix before the kernel runs, and the chart then
    // shows nothing.
    if (prazo < 1 || prazo > kPrazoMaximo) return {};
    // The stage alone, from its first works month: the kernel's dates only need to be real ones.
    p_CronogramaEtapa etapa{};
    etapa.TipoCronograma = linear ? TipoCronograma::Linear : TipoCronograma::CurvaS;
    etapa.Inflexao = inflexao;
    etapa.Forma = forma;
    // Start 0 and last month prazo - 1 make the stage fill exactly prazo months; prazo 12 covers
    // months 0 to 11.
    etapa.Inicio = 0;
    etapa.Prazo = prazo;
    etapa.MesFinal = prazo - 1;
    etapa.CustoDistribuir = 100.0;
    p_PrazosObra prazos{};
    const int data = DataParaSerial(1, 1, 2000);
    prazos.DataOrcamento = data;
    const Eigen::MatrixXd m = CalcCronogramaEntreDatas(etapa, prazos, Eigen::MatrixXd(), Eigen::MatrixXd(), 30, data);
    // Any row count other than one per month is taken as a failure and gives an empty matrix.
    if (m.rows() != prazo) return {};
    Eigen::MatrixXd r(prazo, 2);
    // The kernel's columns are swapped in the result: its column 1 becomes the monthly percentage
    // and its column 0 the cumulative one, each scaled by 100.
    r.col(0) = m.col(1) * 100.0;
    r.col(1) = m.col(0) * 100.0;
    return r;
}

CCronogramaObras::CCronogramaObras(quadro::IMessageService& mensagens, QWidget* pai)
    : kit::ResizableDialog(pai), m_mensagens(mensagens)
{
    setObjectName(QStringLiteral("CCronogramaObras"));
    setWindowTitle(Texto("Cronograma de obras (Distribuição)"));

    m_prazo = new CCampoInteiro(QStringLiteral("editPrazo"), Texto("Prazo etapa (meses):"), 1, kPrazoMaximo, this, 4,
                                &m_mensagens);
    // The up-down buttons step only over 1..500, a narrower range than can be typed.
    m_prazo->Edit()->DefinirFaixaGiro(1, kPrazoMaximoGiro);
    m_inicio = new CCampoInteiro(QStringLiteral("editInicio"), Texto("Mês inicio etapa:"), 1, kInicioMaximo, this, 3,
                                 &m_mensagens);
    m_inicio->Edit()->DefinirFaixaGiro(1, kInicioMaximoGiro);
    m_linear = new QRadioButton(Texto("Linear"), this);
    m_linear->setObjectName(QStringLiteral("radioLinear"));
    m_curvaS = new QRadioButton(Texto("Curva S"), this);
    m_curvaS->setObjectName(QStringLiteral("radioCurvaS"));
    m_inflexao = new kit::ComboBox(this);
    m_inflexao->setObjectName(QStringLiteral("comboInflexao"));
    // Inflection items run 30 to 70 in steps of 5, each carrying its integer as data.
    for (int i = 30; i <= 70; i += 5) m_inflexao->addItem(QString::number(i), i);
    m_forma = new kit::ComboBox(this);
    m_forma->setObjectName(QStringLiteral("comboForma"));
    // Shape is kept in tenths: data 15..35, shown with a decimal comma, so 25 shows as "2,5";
    // LerParametros divides by 10.
    for (int d = 15; d <= 35; d += 5) m_forma->addItem(QStringLiteral("%1,%2").arg(d / 10).arg(d % 10), d);
    m_rotulosPeriodo = new QCheckBox(Texto("Exibir rótulos dos dados período"), this);
    m_rotulosPeriodo->setObjectName(QStringLiteral("checkRotulosPeriodo"));
    m_rotulosAcumulado = new QCheckBox(Texto("Exibir rótulos dos dados acumulado"), this);
    m_rotulosAcumulado->setObjectName(QStringLiteral("checkRotulosAcumulado"));
    m_grafico = new kit::ChartWidget(this);
    m_grafico->setObjectName(QStringLiteral("graficoCronograma"));
    m_grafico->setLegendVisible(false);
    m_grafico->setMinimumSize(520, 300);
    m_serieMensal = m_grafico->addSeries(kit::ChartWidget::Kind::Bar, Texto("% Mensal"));
    // The cumulative series sits on the secondary axis, so it gets its own scale beside the
    // monthly bars.
    m_serieAcumulado =
        m_grafico->addSeries(kit::ChartWidget::Kind::Spline, Texto("% Acumulado"), kit::ChartWidget::Axis::Secondary);
    m_grafico->setMarkerSize(m_serieAcumulado, 8);

    auto* layout = new QHBoxLayout(this);
    auto* esquerda = new QVBoxLayout;
    auto* g = new QGridLayout;
    const auto rotulo = [this](const QString& texto, QWidget* amigo) {
        auto* r = new QLabel(texto, this);
        r->setBuddy(amigo);
        return r;
    };
    g->addWidget(rotulo(m_prazo->Rotulo(), m_prazo->Edit()), 0, 0);
    g->addWidget(m_prazo->Edit(), 0, 1);
    g->addWidget(rotulo(m_inicio->Rotulo(), m_inicio->Edit()), 1, 0);
    g->addWidget(m_inicio->Edit(), 1, 1);
    esquerda->addLayout(g);
    auto* tipo = new QGroupBox(Texto("Distribuição"), this);
    tipo->setObjectName(QStringLiteral("grupoDistribuicao"));
    auto* t = new QGridLayout(tipo);
    t->addWidget(m_linear, 0, 0, 1, 2);
    t->addWidget(m_curvaS, 1, 0, 1, 2);
    t->addWidget(rotulo(Texto("I - Inflexão"), m_inflexao), 2, 0);
    t->addWidget(m_inflexao, 2, 1);
    t->addWidget(rotulo(Texto("S - Coef. de Forma"), m_forma), 3, 0);
    t->addWidget(m_forma, 3, 1);
    esquerda->addWidget(tipo);
    esquerda->addWidget(m_rotulosPeriodo);
    esquerda->addWidget(m_rotulosAcumulado);
    esquerda->addStretch(1);
    esquerda->addWidget(BotoesAplicarFechar(this));
    layout->addLayout(esquerda);
    layout->addWidget(m_grafico, 1);

    // Only duration, inflection, shape and type redraw the preview; the start month does not
    // change it.
    connect(m_prazo->Edit(), &kit::NumericEdit::valueChanged, this, &CCronogramaObras::CalcularDistribuicao);
    connect(m_inflexao, &QComboBox::currentIndexChanged, this, &CCronogramaObras::CalcularDistribuicao);
    connect(m_forma, &QComboBox::currentIndexChanged, this, &CCronogramaObras::CalcularDistribuicao);
    // Only m_linear is connected: checking Curva S unchecks it, since the two buttons share a
    // parent and are exclusive, and that fires this handler with false.
    connect(m_linear, &QRadioButton::toggled, this, [this](bool linear) {
        Linear = linear;
        m_inflexao->setEnabled(!linear);
        m_forma->setEnabled(!linear);
        CalcularDistribuicao();
    });
    connect(m_rotulosPeriodo, &QCheckBox::toggled, this, &CCronogramaObras::AplicarRotulos);
    connect(m_rotulosAcumulado, &QCheckBox::toggled, this, &CCronogramaObras::AplicarRotulos);
}

void CCronogramaObras::Iniciar()
{
    // The controls are set without their signals: each would recompute from the controls not yet set.
    const QSignalBlocker b1(m_inflexao), b2(m_forma), b3(m_linear), b4(m_curvaS), b5(m_prazo->Edit());
    // An item matches only a whole value; otherwise, or if it is not listed, the first item is
    // chosen. 45 selects 45, while 42.5 falls back to 30.
    const int i = m_inflexao->findData(static_cast<int>(std::lround(Inflexao)));
    m_inflexao->setCurrentIndex(i >= 0 && std::abs(Inflexao - std::lround(Inflexao)) < 1e-9 ? i : 0);
    // Forma is matched in tenths: 2.5 gives 25, while 2.55 is not whole in tenths and falls back
    // to the first item, 1,5.
    const int f = m_forma->findData(static_cast<int>(std::lround(Forma * 10.0)));
    m_forma->setCurrentIndex(f >= 0 && std::abs(Forma * 10.0 - std::lround(Forma * 10.0)) < 1e-9 ? f : 0);
    // Shown as if typed: "Aplicar" checks what the dialog shows, also a value it was handed from outside its range.
    m_prazo->Forcar(Prazo == 0 ? 2 : Prazo);
    m_inicio->Forcar(Inicio == 0 ? 1 : Inicio);
    m_linear->setChecked(Linear);
    m_curvaS->setChecked(!Linear);
    m_inflexao->setEnabled(!Linear);
    m_forma->setEnabled(!Linear);
    m_rotulosPeriodo->setChecked(RotulosPeriodo);
    m_rotulosAcumulado->setChecked(RotulosAcumulado);
    // A single draw once every control is set, since the blocked signals drew nothing.
    CalcularDistribuicao();
}

void CCronogramaObras::LerParametros()
{
    Linear = m_linear->isChecked();
    // Linear stores zero inflection and shape, whatever the combo boxes show.
    if (Linear) {
        Inflexao = 0;
        Forma = 0;
    } else {
        Inflexao = m_inflexao->currentData().toInt();
        Forma = m_forma->currentData().toInt() / 10.0;
    }
}

void CCronogramaObras::CalcularDistribuicao()
{
    LerParametros();
    const double n = m_prazo->Edit()->value();
    // Only a whole, finite duration in 1..1000 reaches the kernel; anything else becomes 0, which
    // Distribuicao turns into an empty matrix.
    const int prazo = std::isfinite(n) && n == std::round(n) && n >= 1 && n <= kPrazoMaximo ? static_cast<int>(n) : 0;
    const Eigen::MatrixXd d = Distribuicao(Linear, Inflexao, Forma, prazo);
    // One replacement per series and recompute: a duration outside 1..1000 empties the chart.
    QStringList meses;
    QList<double> mensal;
    QList<QPointF> acumulado;
    for (Eigen::Index k = 0; k < d.rows(); ++k) {
        meses << QString::number(k + 1);
        mensal << d(k, 0);
        // Point k stands at the category index of month k + 1, so the cumulative curve lines up
        // with the bars.
        acumulado << QPointF(static_cast<double>(k), d(k, 1));
    }
    m_grafico->setCategories(meses);
    m_grafico->setValues(m_serieMensal, mensal);
    m_grafico->setPoints(m_serieAcumulado, acumulado);
}

void CCronogramaObras::AplicarRotulos()
{
    RotulosPeriodo = m_rotulosPeriodo->isChecked();
    RotulosAcumulado = m_rotulosAcumulado->isChecked();
    m_grafico->setPointLabelsVisible(m_serieMensal, RotulosPeriodo);
    m_grafico->setPointLabelsVisible(m_serieAcumulado, RotulosAcumulado);
}

void CCronogramaObras::accept()
{
    // Each Ler reports its own refusal; on a refusal the dialog stays open and nothing is stored.
    const auto prazo = m_prazo->Ler(m_mensagens);
    if (!prazo) return;
    const auto inicio = m_inicio->Ler(m_mensagens);
    if (!inicio) return;
    // The parameters are read again, so what is stored matches what is shown at accept.
    LerParametros();
    Prazo = *prazo;
    Inicio = *inicio;
    kit::ResizableDialog::accept();
}
