/*
 * Builds the Insert Function dialog. The search box and the category combo drive PreencherFuncoes,
 * which refills the sorted function list from the formula catalogue. Focus changes in that list
 * feed FocoMudou, which shows the signature and description and keeps m_resultado ("=NAME(") and
 * the Insert button in step. While a refill runs, m_preenchendo mutes the list's handlers, so
 * FocoMudou runs once, at the end. The constructor restores the geometry from the settings, and
 * done writes it back.
 */
#include "tabelas/CInsertFunctionDlg.h"

#include "plataforma/formulas/CatalogoFuncoes.h"
#include "plataforma/kit/ComboBox.h"
#include "plataforma/quadro/ISettings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tabelas {

namespace {

// The settings section and key the geometry is read from and written to.
const QString kSecao = QStringLiteral("ResizableDialogs");
const QString kEntrada = QStringLiteral("InsertFunction");

const FuncaoFormula* FuncaoDoItem(const QListWidgetItem* item)
{
    // An item finds its function by its displayed name; a name missing from the catalogue gives
    // null.
    return item ? ProcurarFuncao(item->text().toStdString()) : nullptr;
}

} // namespace

CInsertFunctionDlg::CInsertFunctionDlg(quadro::ISettings* configuracoes, QWidget* parent)
    : kit::ResizableDialog(parent), m_configuracoes(configuracoes)
{
    setObjectName(QStringLiteral("InsertFunctionDlg"));
    setWindowTitle(QStringLiteral("Insert Function"));
    m_pesquisa = new QLineEdit;
    m_pesquisa->setObjectName(QStringLiteral("pesquisaFuncao"));
    m_categorias = new kit::ComboBox;
    m_categorias->setObjectName(QStringLiteral("categoriaFuncao"));
    // "All" carries -1. Each category entry carries its enum value, from 0 through Informacao.
    m_categorias->addItem(QStringLiteral("All"), -1);
    for (int c = 0; c <= static_cast<int>(CategoriaFuncao::Informacao); ++c)
        m_categorias->addItem(QString::fromUtf8(NomeCategoria(static_cast<CategoriaFuncao>(c))), c);
    m_funcoes = new QListWidget;
    m_funcoes->setObjectName(QStringLiteral("listaFuncoes"));
    m_funcoes->setSortingEnabled(true);
    m_assinatura = new QLabel;
    m_assinatura->setObjectName(QStringLiteral("assinaturaFuncao"));
    QFont negrito = m_assinatura->font();
    negrito.setBold(true);
    m_assinatura->setFont(negrito);
    m_descricao = new QLabel;
    m_descricao->setObjectName(QStringLiteral("descricaoFuncao"));
    m_descricao->setWordWrap(true);
    auto* botoes = new QDialogButtonBox;
    m_inserir = botoes->addButton(QStringLiteral("&Insert"), QDialogButtonBox::AcceptRole);
    m_inserir->setObjectName(QStringLiteral("botaoInserir"));
    m_inserir->setDefault(true);
    botoes->addButton(QStringLiteral("&Close"), QDialogButtonBox::RejectRole);

    auto* layout = new QVBoxLayout(this);
    auto* rotuloPesquisa = new QLabel(QStringLiteral("Type text to &search:"));
    rotuloPesquisa->setBuddy(m_pesquisa);
    auto* rotuloCategoria = new QLabel(QStringLiteral("Search in c&ategroy:"));
    rotuloCategoria->setBuddy(m_categorias);
    auto* rotuloLista = new QLabel(QStringLiteral("Select a functio&n:"));
    rotuloLista->setBuddy(m_funcoes);
    layout->addWidget(rotuloPesquisa);
    layout->addWidget(m_pesquisa);
    layout->addWidget(rotuloCategoria);
    layout->addWidget(m_categorias);
    layout->addWidget(rotuloLista);
    layout->addWidget(m_funcoes, 1);
    layout->addWidget(m_assinatura);
    layout->addWidget(m_descricao);
    layout->addWidget(botoes);

    connect(botoes, &QDialogButtonBox::accepted, this, &CInsertFunctionDlg::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &CInsertFunctionDlg::reject);
    auto refazer = [this] {
        // currentIndex is -1 while the combo is empty, and then nothing is refilled.
        if (m_categorias->currentIndex() >= 0) PreencherFuncoes(m_categorias->currentData().toInt());
    };
    connect(m_pesquisa, &QLineEdit::textChanged, this, refazer);
    connect(m_categorias, &QComboBox::currentIndexChanged, this, refazer);
    connect(m_funcoes, &QListWidget::currentItemChanged, this, [this] {
        // Changes caused by clear, addItem and setCurrentRow during a refill are ignored here.
        if (!m_preenchendo) FocoMudou();
    });
    // A double click on a function and Enter on the list both insert it.
    connect(m_funcoes, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        if (m_preenchendo || !item) return;
        // The activated item is made current, so that accept builds its text.
        m_funcoes->setCurrentItem(item);
        accept();
    });

    resize(420, 440);
    if (m_configuracoes) {
        const QRect g = m_configuracoes->value(kSecao, kEntrada).toRect();
        // With no saved geometry the rect is invalid, and the default 420x440 size stays.
        if (g.isValid()) setGeometry(g);
    }
    // The combo starts on "All", so the first fill uses the same -1 it carries.
    PreencherFuncoes(-1);
}

CInsertFunctionDlg::~CInsertFunctionDlg() = default;

void CInsertFunctionDlg::PreencherFuncoes(int categoria)
{
    // Guards against a refill started from inside another refill.
    if (m_preenchendo) return;
    m_preenchendo = true;
    m_funcoes->clear();
    QString filtro = m_pesquisa->text();
    // Line breaks and tabs are removed, then the text is trimmed and upper-cased. Example: "
    // sum\t" becomes "SUM". QString::contains is case-sensitive here, so names are compared
    // exactly as the catalogue spells them.
    filtro.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QLatin1Char('\t'));
    filtro = filtro.trimmed().toUpper();
    for (const FuncaoFormula* f : FuncoesDaCategoria(categoria)) {
        const QString nome = QString::fromUtf8(f->nome.data(), static_cast<qsizetype>(f->nome.size()));
        if (filtro.isEmpty() || nome.contains(filtro)) m_funcoes->addItem(nome);
    }
    m_funcoes->sortItems(Qt::AscendingOrder);
    // The first row becomes current whenever the list has entries. The signal this fires is muted,
    // because m_preenchendo is still set.
    if (m_funcoes->count() > 0) m_funcoes->setCurrentRow(0);
    m_preenchendo = false;
    // Runs once, after the guard drops, to refresh the labels, the result and the Insert button.
    FocoMudou();
}

bool CInsertFunctionDlg::MontarTextoFuncao()
{
    // The result is cleared first, so with no function current it stays empty and Insert is
    // disabled.
    m_resultado.clear();
    if (const FuncaoFormula* f = FuncaoDoItem(m_funcoes->currentItem()))
        m_resultado =
            QStringLiteral("=%1(").arg(QString::fromUtf8(f->nome.data(), static_cast<qsizetype>(f->nome.size())));
    m_inserir->setEnabled(!m_resultado.isEmpty());
    return !m_resultado.isEmpty();
}

void CInsertFunctionDlg::FocoMudou()
{
    MontarTextoFuncao();
    // An empty list has already cleared the result and the button; the labels keep their previous
    // text.
    if (m_funcoes->count() == 0) return;
    const FuncaoFormula* f = FuncaoDoItem(m_funcoes->currentItem());
    if (!f) {
        m_assinatura->clear();
        m_descricao->clear();
        return;
    }
    m_assinatura->setText(QString::fromStdString(AssinaturaFuncao(*f)));
    m_descricao->setText(QString::fromUtf8(f->descricao.data(), static_cast<qsizetype>(f->descricao.size())));
}

void CInsertFunctionDlg::accept()
{
    // Both the Insert button and list activation come here. The dialog stays open while no
    // function is current.
    if (MontarTextoFuncao()) kit::ResizableDialog::accept();
}

void CInsertFunctionDlg::done(int resultado)
{
    // The geometry is saved on every close, whether accepted or rejected.
    if (m_configuracoes) m_configuracoes->setValue(kSecao, kEntrada, geometry());
    kit::ResizableDialog::done(resultado);
}

} // namespace tabelas
