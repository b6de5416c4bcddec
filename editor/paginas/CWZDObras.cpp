/*
 * Edits the works block of the record: page-wide terms, each stage's start, duration and monthly
 * distribution, and the works-cost update options, which loading resets to their first option and
 * locks. Two CCamposPagina tables bind edits to record members, one page-wide and one per stage,
 * while the combos and the date picker are read and written by hand. Every edit sets m_modificada,
 * and GravarDados does nothing until it is set; then it writes the shown stage before the page
 * fields and restores a snapshot if either is refused. The schedule button checks the shown
 * duration and start, seeds the curve parameters and runs the dialog, copying its results back
 * onto the page.
 */
#include "editor/paginas/CWZDObras.h"

#include "editor/TextosEditor.h"
#include "editor/TextosOpcoes.h"
#include "editor/paginas/CCampoCombo.h"
#include "editor/paginas/CCampoInteiro.h"
#include "editor/paginas/CCamposPagina.h"
#include "editor/paginas/CCronogramaObras.h"
#include "modelo/registros/Datas.h"
#include "plataforma/kit/ComboBox.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/kit/WheelGuard.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

using P = p_Propriedades;

// Page-wide terms, bound directly to record members rather than through PorElemento, so they hold
// one value for all stages.
constexpr DescritorCampo kCampos[] = {
    CampoInteiro("editMesesPreObras", "Pré-Obras", &P::MesesPreObras, 3),
    CampoInteiro("editInicioProjetos", "Início de Projetos", &P::InicioProjetos, 3),
    CampoInteiro("editPrazoProjetos", "Prazo de Projetos", &P::PrazoProjetos, 3),
    CampoInteiro("editDemaisPrazos", "Demais Prazos", &P::DemaisPrazos, 3),
    CampoInteiro("editCarenciaCorrecao", "Carência p/ Correção do Custo das Obras (meses)", &P::CarenciaCorrecao, 3),
};

// Per-stage fields, read and written for the stage index passed to Carregar and Gravar; the
// duration takes 4 where the start takes 3.
constexpr DescritorCampo kCamposEtapa[] = {
    CampoInteiro("editInicioEtapa", "Mês Inicio da etapa", &PorElemento<&P::IniciosObra>, 3),
    // A duration past what the curve dialog takes is stopped by its button, which says so, before the dialog opens.
    CampoInteiro("editPrazoEtapa", "Prazo da etapa (meses)", &PorElemento<&P::PrazosObra>, 4),
};

// Indices into the distribution combo's options as listed in the constructor: 0 is Linear, 1 Curva
// S, 2 Obra Similar, 3 Cronograma Existente.
constexpr int kCurvaS = 1;
constexpr int kObraSimilar = 2;
constexpr int kCronogramaExistente = 3;

// Turns the record's serial day number into a date. An infinite or NaN value, or one outside 1 to
// 2958465, gives an invalid QDate, which the caller replaces with the picker's minimum. The cast
// drops any fraction, so 45000.7 is read as day 45000.
QDate DataDoSerial(double serial)
{
    if (!std::isfinite(serial) || serial < 1 || serial > 2958465) return {};
    const DiaMesAno d = SerialParaDiaMesAno(static_cast<int>(serial));
    return QDate(d.Ano, d.Mes, d.Dia);
}

// The schedule curve's starting parameters where a stage never had any: S = 1.5, I = 30.
void CurvaInicial(p_Propriedades& p, std::size_t etapa)
{
    // Only zeros are replaced, so a stage whose curve was already set keeps it; an etapa past the
    // arrays' size throws through at().
    if (p.FormasObra.at(etapa) == 0) p.FormasObra.at(etapa) = 1.5;
    if (p.InflexoesObra.at(etapa) == 0) p.InflexoesObra.at(etapa) = 30;
}

} // namespace

CWZDObras::CWZDObras(p_Propriedades& registro, quadro::IMessageService& mensagens, QWidget* pai)
    : CPaginaEditor(registro, mensagens, pai)
{
    m_campos = new CCamposPagina(kCampos, this, &Mensagens());
    m_camposEtapa = new CCamposPagina(kCamposEtapa, this, &Mensagens());
    m_etapa = new kit::ComboBox(this);
    m_etapa->setObjectName(QStringLiteral("comboEtapa"));
    m_distribuicao = new CCampoCombo(
        QStringLiteral("comboDistribuicaoObras"),
        {Texto("Linear"), Texto("Curva S"), Texto("Obra Similar"), Texto("Cronograma Existente")}, this);
    m_botaoCronograma = new QPushButton(QStringLiteral("..."), this);
    m_botaoCronograma->setObjectName(QStringLiteral("botaoCronograma"));
    m_botaoCronograma->setToolTip(Texto("Cronograma de obras (Distribuição)"));
    m_dataDiferente = new CCampoCombo(QStringLiteral("comboDataDiferente"), {TextoNao(), TextoSim()}, this);
    m_atualizarAteProjeto = new CCampoCombo(QStringLiteral("comboAtualizarAteProjeto"), {TextoNao(), TextoSim()}, this);
    m_corrigirCusto = new CCampoCombo(QStringLiteral("comboCorrigirCusto"), {TextoNao(), TextoSim()}, this);
    m_indice = new CCampoCombo(
        QStringLiteral("comboIndiceCorrecao"),
        {Texto("INCC"), Texto("IPCA"), Texto("IGPM"), Texto("IPC"), Texto("CUB"), Texto("Outro")}, this);
    m_dataOrcamento = new QDateEdit(this);
    m_dataOrcamento->setObjectName(QStringLiteral("dataOrcamento"));
    m_dataOrcamento->setCalendarPopup(true);
    m_dataOrcamento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The model's dates count from 1900: the picker can show any date the file can hold.
    m_dataOrcamento->setMinimumDate(QDate(1900, 1, 1));
    m_dataOrcamento->setMaximumDate(QDate(9999, 12, 31));
    kit::WheelGuard::install(m_dataOrcamento);

    auto* layout = new QVBoxLayout(this);
    auto* prazos = new QGroupBox(Texto("Prazos"), this);
    prazos->setObjectName(QStringLiteral("grupoPrazos"));
    auto* p = new QGridLayout(prazos);
    // Column headers in the page's own red bold face.
    for (auto [texto, nome, coluna] : {std::tuple{"Fase", "rotuloFase", 0}, {"Prazo (em meses)", "rotuloPrazo", 1}}) {
        auto* cab = new QLabel(Texto(texto), prazos);
        cab->setObjectName(Texto(nome));
        QFont f(QStringLiteral("Verdana"));
        f.setPointSizeF(8.75);
        f.setBold(true);
        cab->setFont(f);
        cab->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
        p->addWidget(cab, 0, coluna);
    }
    m_campos->AdicionarLinhas(
        p, 1, {"editMesesPreObras", "editInicioProjetos", "editPrazoProjetos", "editDemaisPrazos"}, prazos);
    p->setColumnStretch(2, 1);
    layout->addWidget(prazos);

    auto* etapas = new QGroupBox(Texto("Etapas"), this);
    etapas->setObjectName(QStringLiteral("grupoEtapas"));
    auto* e = new QGridLayout(etapas);
    auto* rotuloEtapa = new QLabel(Texto("Selecione a etapa:"), etapas);
    rotuloEtapa->setBuddy(m_etapa);
    e->addWidget(rotuloEtapa, 0, 0);
    e->addWidget(m_etapa, 0, 1);
    // The returned row is the first free one below the stage fields, where the distribution combo
    // and its button go.
    int linha = m_camposEtapa->AdicionarLinhas(e, 1, {"editInicioEtapa", "editPrazoEtapa"}, etapas);
    auto* rotuloDistribuicao = new QLabel(Texto("Distribuição das Obras"), etapas);
    rotuloDistribuicao->setBuddy(m_distribuicao->Combo());
    e->addWidget(rotuloDistribuicao, linha, 0);
    e->addWidget(m_distribuicao->Combo(), linha, 1);
    e->addWidget(m_botaoCronograma, linha, 2);
    e->setColumnStretch(3, 1);
    layout->addWidget(etapas);

    auto* atualizacao = new QGroupBox(Texto("Atualização dos custos de obras"), this);
    atualizacao->setObjectName(QStringLiteral("grupoAtualizacao"));
    auto* a = new QGridLayout(atualizacao);
    linha = 0;
    // Each call puts a label and its control in the current row and then advances linha, so call
    // order is row order and editCarenciaCorrecao lands in the row after the index combo.
    const auto linhaCampo = [&](const char* texto, QWidget* campo) {
        auto* r = new QLabel(Texto(texto), atualizacao);
        r->setObjectName(QStringLiteral("rotulo_") + campo->objectName());
        r->setBuddy(campo);
        a->addWidget(r, linha, 0);
        a->addWidget(campo, linha++, 1);
    };
    linhaCampo("Correção do Custo das Obras?", m_corrigirCusto->Combo());
    linhaCampo("Data do Orçamento diferente da Data do Projeto?", m_dataDiferente->Combo());
    linhaCampo("Atualizar o Orçamento apenas até a Data do Projeto?", m_atualizarAteProjeto->Combo());
    linhaCampo("Data de Referência do Orçamento", m_dataOrcamento);
    linhaCampo("Índice de Correção Orçamento", m_indice->Combo());
    m_campos->AdicionarLinhas(a, linha, {"editCarenciaCorrecao"}, atualizacao);
    a->setColumnStretch(2, 1);
    layout->addWidget(atualizacao);
    layout->addStretch(1);

    // Without this flag GravarDados returns true at once and writes nothing.
    const auto modificar = [this] { m_modificada = true; };
    connect(m_campos, &CCamposPagina::editado, this, modificar);
    connect(m_camposEtapa, &CCamposPagina::editado, this, modificar);
    for (CCampoCombo* c : {m_dataDiferente, m_atualizarAteProjeto, m_corrigirCusto, m_indice})
        connect(c, &CCampoCombo::editado, this, modificar);
    // Only a user's change of the date sets m_dataEditada, which decides whether GravarDados
    // rewrites the stored serial.
    connect(m_dataOrcamento, &QDateEdit::userDateChanged, this, [this] {
        m_dataEditada = true;
        m_modificada = true;
    });
    connect(m_distribuicao, &CCampoCombo::editado, this, [this] {
        AplicarDistribuicao(m_distribuicao->Valor());
        m_modificada = true;
    });
    connect(m_botaoCronograma, &QPushButton::clicked, this, &CWZDObras::EditarCronograma);
}

void CWZDObras::AplicarDistribuicao(int tipo)
{
    // The curve button stays for Linear, Curva S and any other value, and the duration is locked
    // only for Cronograma Existente. For example, tipo 2 hides the button but leaves the duration
    // editable.
    m_botaoCronograma->setVisible(tipo != kObraSimilar && tipo != kCronogramaExistente);
    m_camposEtapa->Edit("editPrazoEtapa")->setEnabled(tipo != kCronogramaExistente);
}

void CWZDObras::CarregarDados()
{
    const p_Propriedades& p = Registro();
    LigarSeletor(m_etapa, ElementosCobertos(PaginaPropriedades::Obras, p.QtdEtapas), Texto(kFormatoEtapa));
    m_dataDiferente->Carregar(p.OrcamentoDataDiferente);
    m_atualizarAteProjeto->Carregar(p.AtualizarAteDataProjeto);
    m_corrigirCusto->Carregar(p.CorrigirCustoObras);
    m_indice->Carregar(p.IndiceCorrecaoOrcamento);
    {
        // Blocking the picker's signals keeps the load from counting as a user edit, and
        // m_dataEditada is cleared right after in any case.
        const QSignalBlocker bloqueio(m_dataOrcamento);
        const QDate data = DataDoSerial(p.DataOrcamento);
        m_dataOrcamento->setDate(data.isValid() ? data : m_dataOrcamento->minimumDate());
    }
    m_dataEditada = false;
    m_campos->Carregar(p);
    // The cost update is not offered in this version: its options are reset and locked (the date and the grace
    // keep what the file holds).
    for (CCampoCombo* c : {m_dataDiferente, m_atualizarAteProjeto, m_corrigirCusto, m_indice}) {
        // Forced after loading, so whatever the file held for these four, a later save of the page
        // writes the forced option back.
        c->Forcar(0);
        c->Combo()->setEnabled(false);
    }
    m_dataOrcamento->setEnabled(false);
    m_campos->Edit("editCarenciaCorrecao")->setEnabled(false);
    // With no stages the per-stage fields keep what they showed, and the save paths skip them
    // through HaElementos.
    if (HaElementos()) MostrarElemento(0);
    // Cleared last, after all the programmatic loads, so a freshly loaded page saves nothing.
    m_modificada = false;
}

void CWZDObras::MostrarElemento(int etapa)
{
    const p_Propriedades& p = Registro();
    // at() throws for an etapa outside the record's per-stage array rather than reading past it.
    const int tipo = p.DistribuicoesObra.at(static_cast<std::size_t>(etapa));
    m_distribuicao->Carregar(tipo);
    AplicarDistribuicao(tipo);
    m_camposEtapa->Carregar(p, etapa);
}

bool CWZDObras::GravarElemento(int etapa)
{
    if (!HaElementos()) return true;
    p_Propriedades& p = Registro();
    // A refusal by a per-stage field returns before the distribution is written, so the stage's
    // kind keeps its stored value.
    if (!m_camposEtapa->Gravar(p, Mensagens(), etapa)) return false;
    const auto s = static_cast<std::size_t>(etapa);
    p.DistribuicoesObra.at(s) = m_distribuicao->Valor();
    // "Curva S" chosen without ever opening its dialog: the curve the dialog would have started from, not the
    // never-set zeros the calculation refuses.
    if (p.DistribuicoesObra[s] == kCurvaS) CurvaInicial(p, s);
    return true;
}

bool CWZDObras::GravarDados()
{
    if (!m_modificada) return true;
    p_Propriedades& p = Registro();
    // Stage fields first: a refusal there leaves the whole block as it was.
    const p_Propriedades antes = p;
    // The snapshot is taken before any write: if the page fields then refuse, restoring it also
    // undoes the stage fields just written.
    if (!GravarElemento(ElementoMostrado())) return false;
    if (!m_campos->Gravar(p, Mensagens())) {
        p = antes;
        return false;
    }
    // The block is flagged as changed only after every field has passed.
    p.ObrasAlteradas = 1;
    p.OrcamentoDataDiferente = m_dataDiferente->Valor();
    p.AtualizarAteDataProjeto = m_atualizarAteProjeto->Valor();
    p.CorrigirCustoObras = m_corrigirCusto->Valor();
    p.IndiceCorrecaoOrcamento = m_indice->Valor();
    // Only a date the user picked is written: the stored one stays exact (and a date the picker cannot show is
    // never turned into another).
    if (m_dataEditada) {
        const QDate d = m_dataOrcamento->date();
        p.DataOrcamento = DataParaSerial(d.day(), d.month(), d.year());
    }
    return true;
}

void CWZDObras::EditarCronograma()
{
    if (!HaElementos()) return;
    const int tipo = m_distribuicao->Valor();
    // These are shown values, not stored ones: the checks and the dialog use what is on screen
    // even before a save.
    const double prazo = m_camposEtapa->Inteiro("editPrazoEtapa")->Mostrado();
    const double inicio = m_camposEtapa->Inteiro("editInicioEtapa")->Mostrado();
    // A duration below one month has no schedule (and the dialog's arrays are sized by it); the page's field and
    // the dialog take the same longest duration, so no duration the button lets through opens an empty chart.
    if (!(prazo >= 1 && prazo <= CCronogramaObras::kPrazoMaximo)) {
        Mensagens().show(Texto(kMsgPrazoObrasEtapa) + QLatin1Char('\n') +
                             CCampoInteiro::Recusa(prazo, m_camposEtapa->Inteiro("editPrazoEtapa")->Rotulo(), 1,
                                                   CCronogramaObras::kPrazoMaximo),
                         quadro::IMessageService::Icon::Warning);
        return;
    }
    // Written as a negation so that a NaN shown value also fails. A start above kInicioMaximo
    // warns without opening the dialog.
    if (!(inicio >= 1 && inicio <= CCronogramaObras::kInicioMaximo)) {
        Mensagens().show(Texto(kMsgInicioObrasEtapa), quadro::IMessageService::Icon::Warning);
        return;
    }
    // The page is marked modified once the checks pass, even when the kind then has no dialog and
    // nothing else changes.
    m_modificada = true;
    // Obra Similar and Cronograma Existente have no curve dialog; AplicarDistribuicao hides their
    // button.
    if (tipo == kObraSimilar || tipo == kCronogramaExistente) return;
    p_Propriedades& p = Registro();
    const auto s = static_cast<std::size_t>(ElementoMostrado());
    // Seeding writes to the record at once, so the defaults stay even if the dialog is then
    // cancelled.
    CurvaInicial(p, s);

    CCronogramaObras dialogo(Mensagens(), this);
    dialogo.Forma = p.FormasObra[s];
    dialogo.Inflexao = p.InflexoesObra[s];
    dialogo.Prazo = static_cast<int>(prazo);
    dialogo.Inicio = static_cast<int>(inicio);
    // Any kind other than Curva S opens the dialog in linear mode; past the return above, only 0
    // does.
    dialogo.Linear = tipo != 1;
    dialogo.Iniciar();
    // A function set by DefinirExecucaoDialogo replaces the modal run; either way only a true
    // result copies anything back.
    const bool aplicado = m_executar ? m_executar(dialogo) : dialogo.exec() == QDialog::Accepted;
    if (!aplicado) return;
    // Curve parameters go straight into the record. Duration, start and kind are only forced into
    // the page's controls and reach the record on the stage's next write.
    p.FormasObra[s] = dialogo.Forma;
    p.InflexoesObra[s] = dialogo.Inflexao;
    m_camposEtapa->Inteiro("editPrazoEtapa")->Forcar(dialogo.Prazo);
    m_camposEtapa->Inteiro("editInicioEtapa")->Forcar(dialogo.Inicio);
    // The dialog's linear flag chooses between option 0, Linear, and option 1, Curva S, and the
    // controls are then re-applied for that kind.
    m_distribuicao->Forcar(dialogo.Linear ? 0 : 1);
    AplicarDistribuicao(m_distribuicao->Valor());
}
