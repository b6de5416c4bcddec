/*
 * Builds the shared body of a customise page. The constructor makes the command picker and the
 * five buttons and wires them to the pure virtual actions. A subclass then calls montar once with
 * its own list to lay everything out. A command can be added either with the button or by
 * double-clicking it in the picker.
 */
#include "aplicacao/fita/CPaginaPersonalizacao.h"

#include "aplicacao/fita/CSeletorComandos.h"
#include "plataforma/quadro/StringTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CPaginaPersonalizacao::CPaginaPersonalizacao(std::vector<CategoriaComandos> categorias,
                                             kit::RibbonActionRegistry& registro, QWidget* parent)
    : QWidget(parent)
{
    m_seletor = new CSeletorComandos(std::move(categorias), registro, this);
    // Creates a child button with the given object name, so each button can be found by name.
    auto botao = [this](const QString& t, const char* nome) {
        auto* b = new QPushButton(t, this);
        b->setObjectName(QString::fromLatin1(nome));
        // Wide enough for the caption whatever padding the look's style sheet gives buttons.
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(quadro::StringTable::withoutAccessKey(t)) + 40);
        return b;
    };
    m_adicionar = botao(QStringLiteral("&Adicionar >>"), "botaoAdicionar");
    m_remover = botao(QStringLiteral("<< &Remover"), "botaoRemover");
    m_acima = botao(QStringLiteral("Mover para &Cima"), "botaoAcima");
    m_abaixo = botao(QStringLiteral("Mover para &Baixo"), "botaoAbaixo");
    m_redefinir = botao(QStringLiteral("R&edefinir"), "botaoRedefinir");
    // The lambdas call the virtuals only when a signal fires, after construction has finished, so
    // they reach the subclass's overrides rather than the pure declarations.
    connect(m_adicionar, &QPushButton::clicked, this, [this] { adicionar(); });
    connect(m_seletor, &CSeletorComandos::comandoAtivado, this, [this] { adicionar(); });
    connect(m_remover, &QPushButton::clicked, this, [this] { remover(); });
    connect(m_acima, &QPushButton::clicked, this, [this] { moverAcima(); });
    connect(m_abaixo, &QPushButton::clicked, this, [this] { moverAbaixo(); });
    connect(m_redefinir, &QPushButton::clicked, this, [this] { redefinir(); });
}

void CPaginaPersonalizacao::montar(const QString& legenda, QWidget* lista, const QString& dicaRedefinir)
{
    m_redefinir->setToolTip(dicaRedefinir);
    auto* meio = new QVBoxLayout;
    meio->addStretch();
    meio->addWidget(m_adicionar);
    meio->addWidget(m_remover);
    meio->addStretch();
    auto* direita = new QVBoxLayout;
    direita->addWidget(new QLabel(legenda, this));
    direita->addWidget(lista, 1);
    auto* linha = new QHBoxLayout;
    linha->addWidget(m_redefinir);
    linha->addStretch();
    direita->addLayout(linha);
    auto* ordem = new QVBoxLayout;
    ordem->addStretch();
    ordem->addWidget(m_acima);
    ordem->addWidget(m_abaixo);
    ordem->addStretch();
    // Four columns from left to right. The picker and the page's list share the spare width
    // equally (stretch 1 each). The two button columns keep their own size and centre their
    // buttons between stretches.
    auto* raiz = new QHBoxLayout(this);
    raiz->addWidget(m_seletor, 1);
    raiz->addLayout(meio);
    raiz->addLayout(direita, 1);
    raiz->addLayout(ordem);
}
