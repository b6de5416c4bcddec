/*
 * Lays out the about box: a theme picture on the left, and on the right the product title and
 * description, styled through two CRotuloCor members, and a read-only field with the version the
 * caller passes in. A single button closes it through accept.
 */
#include "editor/dialogos/CDlgSobre.h"

#include "editor/dialogos/TextosCUBSobre.h"
#include "plataforma/quadro/TextoUtf8.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CDlgSobre::CDlgSobre(const QString& versao, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CDlgSobre"));
    setWindowTitle(Texto(kTituloSobre));

    // The banner: the theme's picture of an office application.
    auto* banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("banner"));
    // If the theme has no x-office-spreadsheet icon, the applications-office one is used; either
    // is drawn at 96 by 96.
    banner->setPixmap(QIcon::fromTheme(QStringLiteral("x-office-spreadsheet"),
                                       QIcon::fromTheme(QStringLiteral("applications-office")))
                          .pixmap(96, 96));
    banner->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* titulo = new QLabel(Texto(kTituloProduto), this);
    titulo->setObjectName(QStringLiteral("rotuloTitulo"));
    auto* descricao = new QLabel(Texto(kDescricaoProduto), this);
    descricao->setObjectName(QStringLiteral("rotuloDescricao"));
    descricao->setWordWrap(true);
    // Both helpers are members rather than temporaries, so whatever they set up on the labels
    // lives as long as the dialog.
    m_corTitulo.Configurar(titulo, palette().color(QPalette::WindowText), palette().color(QPalette::Window), {}, 10.0,
                           true);
    m_corDescricao.Configurar(descricao, palette().color(QPalette::WindowText), palette().color(QPalette::Window), {},
                              8.25, true);

    auto* grupo = new QGroupBox(Texto(kGrupoSobreProduto), this);
    auto* campoVersao = new QLineEdit(versao, grupo);
    campoVersao->setObjectName(QStringLiteral("editVersao"));
    // Read-only keeps the text selectable for copying while the user cannot change it.
    campoVersao->setReadOnly(true);
    auto* linhaVersao = new QHBoxLayout(grupo);
    linhaVersao->addWidget(new QLabel(Texto(kRotuloVersao), grupo));
    linhaVersao->addWidget(campoVersao, 1);

    auto* botoes = new QDialogButtonBox(this);
    // This is the only button, it has AcceptRole, and only accepted is connected; Escape and the
    // close box still end the dialog through QDialog's own reject.
    QPushButton* fechar = botoes->addButton(Texto(kBotaoFecharSobre), QDialogButtonBox::AcceptRole);
    fechar->setObjectName(QStringLiteral("botaoFechar"));
    fechar->setDefault(true);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* direita = new QVBoxLayout;
    direita->addWidget(titulo);
    direita->addWidget(descricao);
    direita->addWidget(grupo);
    direita->addStretch();
    auto* corpo = new QHBoxLayout;
    corpo->addWidget(banner);
    // Stretch 1 gives the text column all spare width, so the banner does not widen.
    corpo->addLayout(direita, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(corpo);
    layout->addWidget(botoes);
    setMinimumWidth(460);
}
