/*
 * Edits the model's Monte Carlo variables, held in CVariaveisMC, through a list in which each
 * entry stores its variable's index in an item role, so an entry's row and its index can differ.
 * ExibirVariavel copies the selected variable into the fields with m_exibindo set, and
 * OnDistribuicao and OnParametro return at once while it is set. Edits go back to the model as
 * they are made, and a limit outside its bound figure's domain is refused with a message. The
 * preview draws a sample with the dialog's own engine and bins it into classes for the bar chart.
 * accept stores the fields, then checks domains, then checks names, before it closes.
 */
#include "editor/montecarlo/CMCOpcoes.h"

#include "editor/RecusaDominio.h"
#include "editor/TextosEditor.h"
#include "editor/montecarlo/CMCVarModelo.h"
#include "editor/montecarlo/TextosMonteCarlo.h"
#include "editor/paginas/CCampoInteiro.h"
#include "editor/paginas/CEditGiro.h"
#include "plataforma/kit/ChartWidget.h"
#include "plataforma/kit/ComboBox.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString ParaQt(const TextoLargo& t) { return QString::fromStdWString(t.Texto()); }

// The preview histogram always has this many classes, passed to kit::CalcularHistograma.
constexpr int kClassesPreview = 5;
// The sample size of a preview is held between these two; the spin field gets this range and
// starts at the maximum.
constexpr int kTotalDadosMinimo = 100;
constexpr int kTotalDadosMaximo = 500;
// The item role that holds the variable's index in CVariaveisMC: removed variables get no entry
// and moves reorder only the list, so row and index drift apart.
constexpr int kPapelVariavel = Qt::UserRole;

// A parameter field takes up to 11 integer digits and 4 decimals; its object name lets it be found
// with findChild.
kit::NumericEdit* Parametro(QWidget* pai, const char* nome)
{
    auto* e = new kit::NumericEdit(pai);
    e->setObjectName(QString::fromUtf8(nome));
    e->setIntegerDigits(11);
    e->setDecimals(4);
    return e;
}

// The theme's icon, or a short text where the theme has none.
QToolButton* BotaoLista(QWidget* pai, const char* nome, const char* icone, const char* texto, const char* dica)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromUtf8(nome));
    const QIcon imagem = QIcon::fromTheme(QString::fromUtf8(icone));
    if (imagem.isNull())
        b->setText(QString::fromUtf8(texto));
    else
        b->setIcon(imagem);
    b->setToolTip(QString::fromUtf8(dica));
    b->setAutoRaise(true);
    return b;
}

// The wait cursor while a preview is drawn.
struct CursorEspera {
    // The wait cursor is restored in the destructor, so every exit from the scope that made it
    // restores it, a throw among them.
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// m_motor is built once here, so with a seed the previews that follow one another continue a
// single fixed sequence; m_executar runs nested dialogs with exec() until DefinirExecucaoDialogo
// replaces it.
CMCOpcoes::CMCOpcoes(CVariaveisMC& variaveis, const funcMC& funcoes, quadro::IMessageService& mensagens,
                     std::optional<std::uint32_t> semente, QWidget* parent)
    : QDialog(parent), m_variaveis(variaveis), m_funcoes(funcoes), m_mensagens(mensagens),
      m_motor(geradores::CriarMotor(semente)), m_executar([](QDialog& d) { return d.exec(); })
{
    setObjectName(QStringLiteral("CMCOpcoes"));
    setWindowTitle(Texto(kTituloMCOpcoes));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("office-chart-bar")));

    // The editable list of variables with its buttons.
    auto* grupoLista = new QGroupBox(Texto(kCaptionListaVariaveis), this);
    // Renames are made in place and reach OnRenomear through itemChanged.
    m_lista = new QListWidget(grupoLista);
    m_lista->setObjectName(QStringLiteral("listaVariaveis"));
    m_lista->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_botaoNova = BotaoLista(grupoLista, "botaoNovaVariavel", "list-add", "+", kDicaNovaVariavel);
    m_botaoExcluir = BotaoLista(grupoLista, "botaoExcluirVariavel", "list-remove", "−", kDicaExcluirVariavel);
    m_botaoSubir = BotaoLista(grupoLista, "botaoSubirVariavel", "go-up", "↑", kDicaSubirVariavel);
    m_botaoDescer = BotaoLista(grupoLista, "botaoDescerVariavel", "go-down", "↓", kDicaDescerVariavel);
    // An empty theme name yields a null icon, so this button always shows "...".
    m_botaoAssociar = BotaoLista(grupoLista, "botaoAssociarVariavel", "", "...", kDicaAssociarVariavel);
    auto* barraLista = new QHBoxLayout;
    barraLista->addStretch();
    for (QToolButton* b : {m_botaoNova, m_botaoExcluir, m_botaoSubir, m_botaoDescer, m_botaoAssociar})
        barraLista->addWidget(b);
    auto* layoutLista = new QVBoxLayout(grupoLista);
    layoutLista->addLayout(barraLista);
    layoutLista->addWidget(m_lista);

    // The variable shown: name, description, distribution and parameters.
    m_nome = new QLabel(this);
    m_nome->setObjectName(QStringLiteral("rotuloNomeVariavel"));
    m_descricao = new QLabel(this);
    m_descricao->setObjectName(QStringLiteral("rotuloDescricaoVariavel"));
    m_descricao->setWordWrap(true);
    m_distribuicao = new kit::ComboBox(this);
    m_distribuicao->setObjectName(QStringLiteral("comboDistribuicao"));
    // The items follow kDistribuicoes, so a combo index is the stored distribution code in both
    // directions.
    for (const char* d : kDistribuicoes) m_distribuicao->addItem(Texto(d));
    m_media = Parametro(this, "editMedia");
    m_desvio = Parametro(this, "editDesvio");
    m_inferior = Parametro(this, "editInferior");
    m_superior = Parametro(this, "editSuperior");
    m_totalDados = new CEditGiro(this);
    m_totalDados->setObjectName(QStringLiteral("editTotalDados"));
    m_totalDados->setIntegerDigits(4);
    m_totalDados->setDecimals(0);
    m_totalDados->DefinirFaixaGiro(kTotalDadosMinimo, kTotalDadosMaximo);
    m_totalDados->setValue(kTotalDadosMaximo);
    // The accepted count starts equal to the field, so a refused first count brings back 500.
    m_totalDadosAceito = kTotalDadosMaximo;

    auto* formulario = new QFormLayout;
    formulario->addRow(Texto(kRotuloDistribuicao), m_distribuicao);
    formulario->addRow(Texto(kRotuloMedia), m_media);
    formulario->addRow(Texto(kRotuloDesvio), m_desvio);
    formulario->addRow(Texto(kRotuloInferior), m_inferior);
    formulario->addRow(Texto(kRotuloSuperior), m_superior);
    formulario->addRow(Texto(kRotuloTotalDados), m_totalDados);

    m_grafico = new kit::ChartWidget(this);
    m_grafico->setObjectName(QStringLiteral("graficoDistribuicao"));
    m_grafico->setLegendVisible(false);
    m_grafico->setMinimumSize(360, 220);
    // The handle of the one bar series that LimparGrafico empties and OnAtualizarGrafico fills.
    m_serie = m_grafico->addSeries(kit::ChartWidget::Kind::Bar, Texto(kSerieDistribuicao));
    m_grafico->setPointLabelsVisible(m_serie, true);
    m_grafico->setZeroIncluded(true);

    m_botaoAtualizar = new QPushButton(Texto(kBotaoAtualizarGrafico), this);
    m_botaoAtualizar->setObjectName(QStringLiteral("botaoAtualizarGrafico"));
    m_botaoFechar = new QPushButton(Texto(kBotaoFecharEditor), this);
    m_botaoFechar->setObjectName(QStringLiteral("botaoFechar"));
    // QDialog makes push buttons auto-default; without this, Enter in a field would press
    // "&Fechar" or the preview button.
    m_botaoFechar->setAutoDefault(false);
    m_botaoAtualizar->setAutoDefault(false);

    auto* direita = new QVBoxLayout;
    direita->addWidget(m_nome);
    direita->addWidget(m_descricao);
    direita->addLayout(formulario);
    direita->addWidget(m_grafico, 1);
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(grupoLista, 2);
    corpo->addLayout(direita, 3);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(m_botaoAtualizar);
    botoes->addStretch();
    botoes->addWidget(m_botaoFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(corpo, 1);
    layout->addLayout(botoes);

    m_corNome.Configurar(m_nome, palette().color(QPalette::WindowText), palette().color(QPalette::Button), {}, 8.75,
                         true, true);
    m_corDescricao.Configurar(m_descricao, palette().color(QPalette::WindowText), palette().color(QPalette::Window), {},
                              8.0, false, true);

    // An empty model still shows one variable to start from; the editor adding it is not an edit of the user's.
    if (m_variaveis.Quantidade() == 0)
        m_variaveis.Adicionar(TextoLargo(Texto(kNomePrimeiraVariavel).toStdWString()),
                              TextoLargo(Texto(kDescricaoPrimeiraVariavel).toStdWString()), false);
    // Only kept variables get an entry, each carrying its own index even where earlier ones were
    // skipped.
    for (int i = 0; i < m_variaveis.Quantidade(); ++i)
        if (m_variaveis[i].Removida == 0) NovaEntrada(i);
    // No signal is connected yet, so selecting row 0 refreshes nothing; the explicit call fills
    // the fields.
    m_lista->setCurrentRow(0);
    ExibirVariavel();

    connect(m_lista, &QListWidget::currentRowChanged, this, [this] { ExibirVariavel(); });
    connect(m_lista, &QListWidget::itemChanged, this, &CMCOpcoes::OnRenomear);
    // activated fires only on the user's choice, not on the setCurrentIndex of ExibirVariavel.
    connect(m_distribuicao, &QComboBox::activated, this, &CMCOpcoes::OnDistribuicao);
    // A value is stored when the field is left, so that typing the value it already had is no change.
    for (auto [campo, p] : Campos())
        connect(campo, &kit::NumericEdit::editingFinished, this,
                [this, c = campo, p = p] { OnParametro(p, c->value()); });
    connect(m_botaoNova, &QToolButton::clicked, this, &CMCOpcoes::OnNova);
    connect(m_botaoExcluir, &QToolButton::clicked, this, &CMCOpcoes::OnExcluir);
    connect(m_botaoSubir, &QToolButton::clicked, this, [this] { OnMover(-1); });
    connect(m_botaoDescer, &QToolButton::clicked, this, [this] { OnMover(1); });
    connect(m_botaoAssociar, &QToolButton::clicked, this, &CMCOpcoes::OnAssociar);
    connect(m_botaoAtualizar, &QPushButton::clicked, this, &CMCOpcoes::OnAtualizarGrafico);
    // Only "&Fechar" reaches accept and its checks; the close box goes through QDialog::reject and
    // checks nothing.
    connect(m_botaoFechar, &QPushButton::clicked, this, &CMCOpcoes::accept);
}

QListWidgetItem* CMCOpcoes::NovaEntrada(int variavel)
{
    // Without the blocker, setting the item's text and data would emit itemChanged and call
    // OnRenomear for an entry being built.
    const QSignalBlocker bloqueio(m_lista);
    auto* item = new QListWidgetItem(ParaQt(m_variaveis[variavel].Nome), m_lista);
    item->setData(kPapelVariavel, variavel);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    return item;
}

int CMCOpcoes::VariavelAtual() const
{
    const QListWidgetItem* item = m_lista->currentItem();
    // -1 when nothing is selected; callers pass it to Valida before indexing.
    return item ? item->data(kPapelVariavel).toInt() : -1;
}

// Disabled fields are also the ones ArmazenarCampos skips, so only the parameters of the chosen
// distribution are stored from the fields.
void CMCOpcoes::HabilitarCampos(int distribuicao)
{
    const CamposDistribuicaoMC campos = CamposDaDistribuicao(distribuicao);
    m_media->setEnabled(campos.media);
    m_desvio->setEnabled(campos.desvio);
    m_inferior->setEnabled(campos.inferior);
    m_superior->setEnabled(campos.superior);
}

void CMCOpcoes::LimparGrafico()
{
    // m_classes is emptied along with the chart, so Classes() is empty whenever the chart is.
    m_grafico->setCategories({});
    m_grafico->setValues(m_serie, {});
    m_classes = {};
}

void CMCOpcoes::ExibirVariavel()
{
    const int i = VariavelAtual();
    // With no valid selection the fields keep what they showed.
    if (!m_variaveis.Valida(i)) return;
    const MCVariavel& v = m_variaveis[i];
    m_exibindo = true;
    // A code outside the list shows no choice; it stays stored until the user picks one.
    m_distribuicao->setCurrentIndex(v.Distribuicao >= 0 && v.Distribuicao < m_distribuicao->count() ? v.Distribuicao
                                                                                                    : -1);
    // The raw code is used here even when the combo shows no choice.
    HabilitarCampos(v.Distribuicao);
    LimparGrafico();
    m_media->setValue(v.Media);
    m_desvio->setValue(v.DesvioPadrao);
    m_inferior->setValue(v.LimiteInferior);
    m_superior->setValue(v.LimiteSuperior);
    m_nome->setText(ParaQt(v.Nome));
    m_descricao->setText(ParaQt(v.Descricao));
    m_exibindo = false;
}

void CMCOpcoes::OnDistribuicao(int indice)
{
    const int i = VariavelAtual();
    // An index below 0 (no choice) is ignored, and while the variable is being shown nothing is
    // stored.
    if (m_exibindo || !m_variaveis.Valida(i) || indice < 0) return;
    m_variaveis.DefinirDistribuicao(i, indice);
    HabilitarCampos(indice);
    LimparGrafico();
}

std::array<std::pair<kit::NumericEdit*, CVariaveisMC::Parametro>, 4> CMCOpcoes::Campos() const
{
    using P = CVariaveisMC::Parametro;
    // This one pairing drives the editingFinished connections, ArmazenarCampos and Campo.
    return {{{m_media, P::Media}, {m_desvio, P::Desvio}, {m_inferior, P::Inferior}, {m_superior, P::Superior}}};
}

bool CMCOpcoes::ArmazenarCampos()
{
    // It stops at the first refusal, and fields before it stay stored: a mean accepted and a lower
    // limit refused leave the mean in the model and return false.
    for (auto [campo, p] : Campos())
        if (campo->isEnabled() && !OnParametro(p, campo->value())) return false;
    return true;
}

bool CMCOpcoes::OnParametro(CVariaveisMC::Parametro p, double valor)
{
    const int i = VariavelAtual();
    // Nothing to refuse counts as accepted, so ArmazenarCampos goes on.
    if (m_exibindo || !m_variaveis.Valida(i)) return true;
    const MCVariavel& v = m_variaveis[i];
    using P = CVariaveisMC::Parametro;
    const double anterior = p == P::Media      ? v.Media
                            : p == P::Desvio   ? v.DesvioPadrao
                            : p == P::Inferior ? v.LimiteInferior
                                               : v.LimiteSuperior;
    // What the variable holds already (an older file's value among them) is no edit: it is refused only at
    // "&Fechar", once, not at every leaving of the field.
    if (anterior == valor || p == P::Desvio) {
        // The standard deviation has no LimiteMC, so it is stored without a domain check, like an
        // unchanged value.
        m_variaveis.DefinirParametro(i, p, valor);
        return true;
    }
    const LimiteMC limite = p == P::Media      ? LimiteMC::Media
                            : p == P::Inferior ? LimiteMC::Inferior
                                               : LimiteMC::Superior;
    // The check sees the typed value in place of the stored one and the other limit as stored:
    // typing 10 as the lower limit while the upper holds 5 checks the pair (10, 5).
    const double inferior = p == P::Inferior ? valor : v.LimiteInferior;
    const double superior = p == P::Superior ? valor : v.LimiteSuperior;
    if (!LimiteMCNoDominio(v.Distribuicao, v.Origem, v.EscolhaValor, limite, valor, inferior, superior)) {
        m_mensagens.show(MensagemLimite(v, {limite, valor, DominioDaVariavelMC(v.Origem, v.EscolhaValor)}),
                         quadro::IMessageService::Icon::Warning);
        // The field shows the stored value again and takes focus, so the user corrects it there.
        Campo(p)->setValue(anterior);
        Campo(p)->setFocus();
        return false;
    }
    m_variaveis.DefinirParametro(i, p, valor);
    return true;
}

kit::NumericEdit* CMCOpcoes::Campo(CVariaveisMC::Parametro p) const
{
    for (auto [campo, parametro] : Campos())
        if (parametro == p) return campo;
    // Reached only when p matches none of the four pairs.
    return m_media;
}

QString CMCOpcoes::MensagemLimite(const MCVariavel& v, const LimiteMCForaDoDominio& fora) const
{
    const char* rotulo = fora.limite == LimiteMC::Media      ? kRotuloMedia
                         : fora.limite == LimiteMC::Inferior ? kRotuloInferior
                                                             : kRotuloSuperior;
    const int origem = v.Origem;
    // A bound origin outside kOrigens leaves the figure empty in the message.
    const QString figura =
        origem >= 0 && origem < static_cast<int>(std::size(kOrigens)) ? Texto(kOrigens[origem]) : QString();
    // The fields take the figure as it is stored (a share as a fraction), and a limit may fall between months.
    DominioCampo faixa = *fora.dominio;
    faixa.escala = 1.0;
    faixa.inteiro = false;
    // The arguments fill the format in order: the variable's name, its figure, then the text about
    // the value and its range.
    return Texto(kMsgLimiteMCForaDoDominio)
        .arg(ParaQt(v.Nome), figura, MensagemForaDoDominio(fora.valor, NomeDoCampo(rotulo), faixa));
}

bool CMCOpcoes::LimitesNoDominio()
{
    // It stops at the first variable that LimiteForaDoDominioMC reports; when no entry carries
    // that index, the selection stays as it was.
    for (int i = 0; i < m_variaveis.Quantidade(); ++i) {
        const auto fora = LimiteForaDoDominioMC(m_variaveis[i]);
        if (!fora) continue;
        m_mensagens.show(MensagemLimite(m_variaveis[i], *fora), quadro::IMessageService::Icon::Warning);
        for (int linha = 0; linha < m_lista->count(); ++linha)
            if (m_lista->item(linha)->data(kPapelVariavel).toInt() == i) m_lista->setCurrentRow(linha);
        return false;
    }
    return true;
}

void CMCOpcoes::OnNova()
{
    // The number is the model's count plus one: with 2 variables the new one is numbered 3.
    const QString nome = Texto(kFormatoNovaVariavel).arg(m_variaveis.Quantidade() + 1);
    const int i = m_variaveis.Adicionar(TextoLargo(nome.toStdWString()),
                                        TextoLargo(Texto(kDescricaoNovaVariavel).toStdWString()));
    QListWidgetItem* item = NovaEntrada(i);
    m_lista->setCurrentItem(item);
    ExibirVariavel();
    // In-place renaming starts only when the dialog is shown.
    if (isVisible()) m_lista->editItem(item);
}

void CMCOpcoes::OnRenomear(QListWidgetItem* item)
{
    if (!item) return;
    const int i = item->data(kPapelVariavel).toInt();
    if (!m_variaveis.Valida(i)) return;
    // The name is stored trimmed; selecting the item again refreshes the name label.
    m_variaveis.Renomear(i, TextoLargo(item->text().trimmed().toStdWString()));
    m_lista->setCurrentItem(item);
    ExibirVariavel();
}

void CMCOpcoes::OnExcluir()
{
    QListWidgetItem* item = m_lista->currentItem();
    if (!item) return;
    using Icone = quadro::IMessageService::Icon;
    // The last entry cannot be removed, so the list always keeps at least one.
    if (m_lista->count() < 2) {
        m_mensagens.show(Texto(kMsgManterUmaVariavel), Icone::Error);
        return;
    }
    if (m_mensagens.ask(Texto(kPerguntaExcluirVariavel), quadro::IMessageService::Buttons::YesNo, Icone::Error) !=
        quadro::IMessageService::Answer::Yes)
        return;
    const int i = item->data(kPapelVariavel).toInt();
    const int linha = m_lista->row(item);
    // The entry goes before the model's Remover, and the row kept is the same or the new last:
    // deleting row 2 of 3 leaves 2 entries and selects row min(2, 1) = 1.
    delete m_lista->takeItem(linha);
    m_variaveis.Remover(i);
    m_lista->setCurrentRow(std::min(linha, m_lista->count() - 1));
    ExibirVariavel();
}

// Only the list order changes; the model's indices stay, since each entry carries its own.
void CMCOpcoes::OnMover(int passo)
{
    const int linha = m_lista->currentRow();
    const int destino = linha + passo;
    // Moves past either end are ignored: row 0 with step -1 gives destination -1.
    if (linha < 0 || destino < 0 || destino >= m_lista->count()) return;
    // Signals stay blocked during take and insert, so the row change causes no refresh until the
    // explicit one.
    const QSignalBlocker bloqueio(m_lista);
    QListWidgetItem* item = m_lista->takeItem(linha);
    m_lista->insertItem(destino, item);
    m_lista->setCurrentRow(destino);
    ExibirVariavel();
}

void CMCOpcoes::OnAssociar()
{
    const int i = VariavelAtual();
    if (!m_variaveis.Valida(i)) return;
    CMCVarModelo associacao(m_variaveis, m_funcoes, i, m_mensagens, this);
    m_executar(associacao);
    // The variable is shown again whatever the binding dialog returned, since it works on the same
    // model.
    ExibirVariavel();
}

void CMCOpcoes::accept()
{
    // A variable whose limits its figure cannot take would make every scenario a study no one could type.
    if (!ArmazenarCampos() || !LimitesNoDominio()) return;
    // -1 when every variable has a name; otherwise a warning names it by its index plus one, and
    // its entry is selected.
    const int semNome = m_variaveis.PrimeiraSemNome();
    if (semNome < 0) {
        QDialog::accept();
        return;
    }
    m_mensagens.show(Texto(kMsgNomeVariavel).arg(semNome + 1), quadro::IMessageService::Icon::Warning);
    m_lista->setFocus();
    for (int linha = 0; linha < m_lista->count(); ++linha)
        if (m_lista->item(linha)->data(kPapelVariavel).toInt() == semNome) m_lista->setCurrentRow(linha);
}

bool CMCOpcoes::AtualizarHistograma()
{
    const int i = VariavelAtual();
    if (!m_variaveis.Valida(i)) return false;
    // The sample is drawn on this thread: a typed size is held to what the buttons offer.
    const auto total =
        CCampoInteiro::Verificar(m_totalDados->value(), Texto(kRotuloTotalDados).remove(QLatin1Char(':')),
                                 kTotalDadosMinimo, kTotalDadosMaximo, m_mensagens);
    if (!total) {
        m_totalDados->setValue(m_totalDadosAceito);
        m_totalDados->setFocus();
        return false;
    }
    m_totalDadosAceito = *total;
    const MCVariavel& v = m_variaveis[i];
    // Only codes from Normal to Uniforme are drawn; any other returns false with no message.
    if (v.Distribuicao < DistribuicaoMC::Normal || v.Distribuicao > DistribuicaoMC::Uniforme) return false;
    // The variable is named by its 1-based row for the generator's messages.
    const geradores::VariavelMC parametros{NomeNaMensagemMC(v.Nome, m_lista->currentRow() + 1),
                                           v.Distribuicao,
                                           v.Media,
                                           v.DesvioPadrao,
                                           v.LimiteInferior,
                                           v.LimiteSuperior};
    geradores::MCAmostra amostra;
    geradores::ResultadoGeracao resultado;
    {
        CursorEspera espera;
        // The cursor's scope ends before any message is shown.
        resultado = geradores::GerarVariavel(m_motor, *total, parametros, amostra);
    }
    if (!resultado.Ok()) {
        m_mensagens.show(QString::fromStdString(resultado.mensagem), quadro::IMessageService::Icon::Warning);
        return false;
    }
    // The result is kit::CalcularHistograma's, and m_classes holds the classes it fills.
    return kit::CalcularHistograma(kClassesPreview, amostra.valores, m_classes);
}

void CMCOpcoes::OnAtualizarGrafico()
{
    // The fields are stored first, so a value typed without leaving its field is part of the
    // preview.
    if (!ArmazenarCampos()) return;
    // The chart is cleared before drawing, so a failed preview leaves it empty.
    LimparGrafico();
    if (!AtualizarHistograma()) return;
    // Each class named by its centre, in the variable's own unit.
    QList<double> frequencias;
    for (double f : m_classes.frequencias) frequencias << f;
    // Each label comes from a class's lower limit and the common width.
    m_grafico->setCategories(kit::RotulosClasses(m_classes.limitesInferiores, m_classes.largura));
    m_grafico->setValues(m_serie, frequencias);
}
