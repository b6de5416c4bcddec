/*
 * Builds one numeric edit per field descriptor, checks what the user types against the range its
 * record field's domain gives, and moves values between the edits and a p_Propriedades record. The
 * constructor creates every widget with an Entrada for it. Carregar fills the edits and sets each
 * entry's loaded and accepted figures. Leaving a field (when a message service was given) or
 * calling Gravar checks against those figures, and a refusal puts the accepted figure back. The
 * layout helpers look fields up by object name and place those widgets in grids and groups.
 */
#include "editor/paginas/CCamposPagina.h"

#include "editor/RecusaDominio.h"
#include "editor/paginas/CCampoTaxa.h"
#include "plataforma/kit/NumericEdit.h"
#include "plataforma/quadro/IMessageService.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

// The record field a descriptor edits, found by where it lies in a record with one stage and one loan: the cell map
// knows every field, so the page needs no list of its own to know what each field may hold.
const DominioCampo& DominioDe(const DescritorCampo& d)
{
    // Built once on first use with one stage and one loan, so that element 0 can be reached by the
    // per-element accessors, which use at().
    static const p_Propriedades sonda = [] {
        p_Propriedades p{};
        p.QtdEtapas = 1;
        p.NumeroEmprestimos = 1;
        p.DimensionarTabelas();
        return p;
    }();
    // The accessors only take a non-const record; here only an address is taken and nothing is
    // written.
    auto& p = const_cast<p_Propriedades&>(sonda);
    // Per-element accessors are tried before the member pointers, the same order RealDe and
    // InteiroDe use; a descriptor with neither real form falls to the integer member.
    const void* endereco = d.realElemento      ? static_cast<const void*>(&d.realElemento(p, 0))
                           : d.inteiroElemento ? static_cast<const void*>(&d.inteiroElemento(p, 0))
                           : d.real            ? static_cast<const void*>(&(p.*d.real))
                                               : static_cast<const void*>(&(p.*d.inteiro));
    return DominioNoRegistro(sonda, endereco);
}

// A percent edit holds a fraction, so 0.125 is checked as 12.5, the figure the user sees.
double Mostrado(const kit::NumericEdit* edit) { return edit->value() * (edit->isPercent() ? 100.0 : 1.0); }

// NaN never equals itself, so two NaN values must count as equal, or a field holding NaN would
// always look changed.
bool Iguais(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

} // namespace

CCamposPagina::CCamposPagina(std::span<const DescritorCampo> descritores, QWidget* pai,
                             quadro::IMessageService* mensagens)
    : QObject(pai), m_descritores(descritores), m_mensagens(mensagens)
{
    setObjectName(QStringLiteral("camposPagina"));
    m_campos.reserve(descritores.size());
    for (const DescritorCampo& d : descritores) {
        // carregado and aceito stay 0 until Carregar runs.
        Entrada c{&d, FaixaCampo::De(DominioDe(d), d.inteiros, d.decimais)};
        const QString nome = QString::fromUtf8(d.nome);
        const QString rotulo = NomeDoCampo(d.rotulo);
        switch (d.formato) {
        case FormatoCampo::Valor:
        case FormatoCampo::Percentual:
            c.edit = new kit::NumericEdit(pai);
            c.edit->setObjectName(nome);
            c.edit->setIntegerDigits(d.inteiros);
            c.edit->setDecimals(d.decimais);
            c.edit->setPercent(d.formato == FormatoCampo::Percentual);
            connect(c.edit, &kit::NumericEdit::valueEdited, this, &CCamposPagina::editado);
            break;
        case FormatoCampo::Inteiro:
            // The integer field's bounds are the range's bounds truncated to int.
            c.inteiro = new CCampoInteiro(nome, rotulo, static_cast<int>(c.faixa.minimo),
                                          static_cast<int>(c.faixa.maximo), pai, d.inteiros);
            // Every kind keeps a NumericEdit in c.edit, which the checks, loading, restoring and
            // focus handling use alike.
            c.edit = c.inteiro->Edit();
            connect(c.inteiro, &CCampoInteiro::editado, this, &CCamposPagina::editado);
            break;
        case FormatoCampo::TaxaMensalAnual:
            c.taxa = new CCampoTaxa(nome, rotulo, CCampoTaxa::Periodo::Mensal, CCampoTaxa::Periodo::Anual, pai,
                                    d.inteiros, d.decimais);
            c.edit = c.taxa->Edit();
            connect(c.taxa, &CCampoTaxa::editado, this, &CCamposPagina::editado);
            break;
        }
        m_campos.push_back(c);
    }
    // Connected once the entries stand still: each handler keeps the index of its field.
    if (m_mensagens)
        for (std::size_t i = 0; i < m_campos.size(); ++i) {
            connect(m_campos[i].edit, &QAbstractSpinBox::editingFinished, this,
                    [this, i] { AoSairDoCampo(m_campos[i]); });
            DizerColagemRecusada(m_campos[i].edit, NomeDoCampo(m_campos[i].descritor->rotulo),
                                 m_campos[i].faixa.dominio, *m_mensagens);
        }
}

// The check runs on the shown figure, so its range and its message are in display terms.
std::optional<QString> CCamposPagina::Recusa(const Entrada& c) const
{
    const double mostrado = Mostrado(c.edit);
    // A figure inside the range returns before any message text is built.
    if (c.faixa.Contem(mostrado)) return std::nullopt;
    return c.faixa.Recusa(mostrado, NomeDoCampo(c.descritor->rotulo));
}

void CCamposPagina::AoSairDoCampo(Entrada& c)
{
    // Leaving a field unchanged says nothing, even when it holds what an old file stored.
    if (Iguais(c.edit->value(), c.aceito)) return;
    const auto recusa = Recusa(c);
    if (!recusa) {
        // Only accepted figures move aceito. For example, loaded 5, then 7 typed and taken, then
        // 999 typed and refused: 7 comes back, not 5.
        c.aceito = c.edit->value();
        return;
    }
    // The figure comes back first, so whatever the page worked out of the refused one (a remaining share or term)
    // is worked out again before the user reads why.
    Restaurar(c);
    emit c.edit->valueEdited(c.aceito);
    m_mensagens->show(*recusa, quadro::IMessageService::Icon::Warning);
    // Focus goes back to the refused field so the user corrects it there.
    c.edit->setFocus();
}

void CCamposPagina::Restaurar(const Entrada& c)
{
    if (c.inteiro)
        MostrarInteiroArmazenado(c.edit, c.aceito);
    else
        c.edit->setValue(c.aceito);
}

// Linear search by object name with strcmp; an unknown name gives null, and with duplicated names
// the first one wins.
const CCamposPagina::Entrada* CCamposPagina::Achar(const char* nome) const
{
    for (const Entrada& c : m_campos)
        if (std::strcmp(c.descritor->nome, nome) == 0) return &c;
    return nullptr;
}

QWidget* CCamposPagina::Campo(const char* nome) const { return Edit(nome); }

const FaixaCampo& CCamposPagina::Faixa(const char* nome) const
{
    // An unknown name gets a default-constructed range shared by every such call, so the returned
    // reference stays valid.
    static const FaixaCampo nenhuma;
    const auto* c = Achar(nome);
    return c ? c->faixa : nenhuma;
}

kit::NumericEdit* CCamposPagina::Edit(const char* nome) const
{
    const auto* c = Achar(nome);
    return c ? c->edit : nullptr;
}

CCampoInteiro* CCamposPagina::Inteiro(const char* nome) const
{
    const auto* c = Achar(nome);
    return c ? c->inteiro : nullptr;
}

QLabel* CCamposPagina::NovoRotulo(const char* nome, QWidget* pai) const
{
    const auto* c = Achar(nome);
    // An unknown name still gets a label, empty and without a buddy.
    auto* rotulo = new QLabel(c ? QString::fromUtf8(c->descritor->rotulo) : QString(), pai);
    rotulo->setObjectName(QStringLiteral("rotulo_") + QString::fromUtf8(nome));
    if (c) rotulo->setBuddy(c->edit);
    return rotulo;
}

int CCamposPagina::AdicionarLinhas(QGridLayout* grade, int linha, std::initializer_list<const char*> nomes,
                                   QWidget* pai) const
{
    for (const char* nome : nomes) {
        grade->addWidget(NovoRotulo(nome, pai), linha, 0);
        grade->addWidget(Campo(nome), linha++, 1);
    }
    return linha;
}

QGroupBox* CCamposPagina::NovoGrupoPares(const QString& titulo, const QString& colunaA, const QString& colunaB,
                                         std::span<const std::array<const char*, 2>> pares, QWidget* pai) const
{
    // Row 0 holds the two column headings over columns 1 and 2; pairs start at row 1, and only the
    // first field of each pair gets a caption.
    auto* grupo = new QGroupBox(titulo, pai);
    grupo->setObjectName(QStringLiteral("grupoDespesas"));
    auto* grade = new QGridLayout(grupo);
    auto* cabecalhoA = new QLabel(colunaA, grupo);
    auto* cabecalhoB = new QLabel(colunaB, grupo);
    cabecalhoA->setObjectName(QStringLiteral("rotuloColunaValor"));
    cabecalhoB->setObjectName(QStringLiteral("rotuloColunaPercentual"));
    grade->addWidget(cabecalhoA, 0, 1);
    grade->addWidget(cabecalhoB, 0, 2);
    int linha = 1;
    for (const auto& par : pares) {
        grade->addWidget(NovoRotulo(par[0], grupo), linha, 0);
        grade->addWidget(Campo(par[0]), linha, 1);
        grade->addWidget(Campo(par[1]), linha++, 2);
    }
    // Column 3 takes the spare width, so the three used columns stay packed to the left.
    grade->setColumnStretch(3, 1);
    return grupo;
}

kit::NumericEdit* CCamposPagina::NovoEditDemais(QWidget* pai)
{
    auto* demais = new kit::NumericEdit(pai);
    demais->setObjectName(QStringLiteral("editParcelaDemais"));
    demais->setIntegerDigits(3);
    // Four decimals, the same places PercentualRestante rounds to.
    demais->setDecimals(4);
    demais->setPercent(true);
    // Read-only: it shows a remainder, not an input.
    demais->setReadOnly(true);
    return demais;
}

QGroupBox* CCamposPagina::NovoGrupoParcelas(const QString& titulo, std::span<const char* const> nomes,
                                            kit::NumericEdit* demais, QWidget* pai) const
{
    auto* grupo = new QGroupBox(titulo, pai);
    grupo->setObjectName(QStringLiteral("grupoParcelas"));
    // Captions go in row 0 and fields in row 1, one column per name, with Demais in the column
    // after the last.
    auto* grade = new QGridLayout(grupo);
    int coluna = 0;
    for (const char* nome : nomes) {
        grade->addWidget(NovoRotulo(nome, grupo), 0, coluna);
        grade->addWidget(Campo(nome), 1, coluna++);
    }
    auto* rotuloDemais = new QLabel(QStringLiteral("Demais"), grupo);
    rotuloDemais->setObjectName(QStringLiteral("rotulo_editParcelaDemais"));
    rotuloDemais->setBuddy(demais);
    grade->addWidget(rotuloDemais, 0, coluna);
    grade->addWidget(demais, 1, coluna);
    return grupo;
}

namespace {

double& RealDe(const DescritorCampo& d, p_Propriedades& p, int elemento)
{
    // A per-element descriptor needs a real index: the default -1 becomes a huge size_t, which
    // at() rejects by throwing.
    return d.realElemento ? d.realElemento(p, static_cast<std::size_t>(elemento)) : p.*d.real;
}

int& InteiroDe(const DescritorCampo& d, p_Propriedades& p, int elemento)
{
    return d.inteiroElemento ? d.inteiroElemento(p, static_cast<std::size_t>(elemento)) : p.*d.inteiro;
}

} // namespace

void CCamposPagina::Carregar(const p_Propriedades& registro, int elemento)
{
    // The accessors hand out references for writing too; here they are only read.
    auto& p = const_cast<p_Propriedades&>(registro);
    for (Entrada& c : m_campos) {
        const DescritorCampo& d = *c.descritor;
        // Integer and rate fields load through their own widgets, which convert for display (a
        // monthly rate shown as annual); plain edits take the stored value.
        if (c.inteiro)
            c.inteiro->Carregar(InteiroDe(d, p, elemento));
        else if (c.taxa)
            c.taxa->Carregar(RealDe(d, p, elemento));
        else
            c.edit->setValue(RealDe(d, p, elemento));
        // Both figures are read back from the edit rather than the record, so later comparisons
        // with value() are in the edit's own terms.
        c.carregado = c.aceito = c.edit->value();
    }
}

bool CCamposPagina::Gravar(p_Propriedades& p, quadro::IMessageService& mensagens, int elemento) const
{
    // Checked first, written after: a refused field leaves the whole block as it was.
    std::vector<std::optional<double>> reais(m_campos.size());
    std::vector<std::optional<int>> inteiros(m_campos.size());
    for (std::size_t i = 0; i < m_campos.size(); ++i) {
        const Entrada& c = m_campos[i];
        // Integer and rate widgets track their own edited state; a plain edit compares with what
        // the last load showed.
        const bool editado = c.inteiro ? c.inteiro->Editado()
                             : c.taxa  ? c.taxa->Editado()
                                       : !Iguais(c.edit->value(), c.carregado);
        if (editado) {
            // The first refused field ends the loop before any write, reported as when leaving a
            // field.
            if (const auto recusa = Recusa(c)) {
                Restaurar(c);
                emit c.edit->valueEdited(c.aceito);
                mensagens.show(*recusa, quadro::IMessageService::Icon::Warning);
                c.edit->setFocus();
                return false;
            }
        }
        if (c.inteiro) {
            // Ler can refuse on its own and report through mensagens; an empty result stops the
            // save in the same way.
            inteiros[i] = c.inteiro->Ler(mensagens);
            if (!inteiros[i]) return false;
        } else if (c.taxa) {
            reais[i] = c.taxa->Ler(mensagens);
            if (!reais[i]) return false;
        } else {
            reais[i] = c.edit->value();
        }
    }
    for (std::size_t i = 0; i < m_campos.size(); ++i) {
        const DescritorCampo& d = *m_campos[i].descritor;
        // The descriptor's integer pointers choose the vector, matching the one filled in the
        // first pass.
        if (d.inteiro || d.inteiroElemento)
            InteiroDe(d, p, elemento) = *inteiros[i];
        else
            RealDe(d, p, elemento) = *reais[i];
    }
    return true;
}

double CCamposPagina::PercentualRestante(std::span<const char* const> nomes) const
{
    const auto quatroCasas = [](double v) { return std::round(v * 1e4) / 1e4; };
    double soma = 0;
    // Each name must be a known field, since Edit is dereferenced. Shares are rounded before
    // summing: three of 0.333333 give 33.3333 each, 99.9999 in all, and a remainder of 0.0001.
    for (const char* nome : nomes) soma += quatroCasas(Edit(nome)->value() * 100.0);
    return quatroCasas(100.0 - soma);
}
