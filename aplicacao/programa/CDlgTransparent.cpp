/*
 * Builds the start dialog. It has a group of flat buttons for a new model, opening a model, the
 * last edited model and online help, and a white band with two links and a close button. The three
 * model buttons queue their command on the application's router and accept the dialog. Help and
 * the links open addresses through the shell service, with a message when nothing opens. Help and
 * Fechar reject the dialog. Only Postar accepts, so an Accepted result means a command was queued.
 */
#include "aplicacao/programa/CDlgTransparent.h"

#include "aplicacao/documento/TextosPrograma.h"
#include "plataforma/quadro/Application.h"
#include "plataforma/quadro/IMessageService.h"
#include "plataforma/quadro/IShellService.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

CDlgTransparent::CDlgTransparent(quadro::Application& app, QWidget* parent) : QDialog(parent), m_app(app)
{
    setObjectName(QStringLiteral("dialogoInicial"));
    setWindowTitle(QString::fromUtf8(kTituloDialogoInicial));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("x-office-spreadsheet")));

    QPushButton* novo = Botao("botaoNovoModelo", "document-new", QStringLiteral("Criar Novo Modelo"));
    QPushButton* abrir = Botao("botaoAbrirModelo", "document-open", QStringLiteral("Abrir Modelo"));
    QPushButton* ultimo = Botao("botaoAbrirUltimo", "document-open-recent", QStringLiteral("Abrir Último Editado"));
    QPushButton* ajuda = Botao("botaoAjuda", "help-browser", QStringLiteral("Ajuda On Line"));
    QPushButton* fechar = Botao("botaoFechar", "window-close", QStringLiteral("Fechar"));
    // The bold font is taken from Fechar's default font before any button changes it, then set on
    // all five buttons.
    QFont negrito = fechar->font();
    negrito.setBold(true);
    for (QPushButton* b : {novo, abrir, ultimo, ajuda, fechar}) b->setFont(negrito);

    connect(novo, &QPushButton::clicked, this, [this] { Postar(quadro::ids::FileNew); });
    connect(abrir, &QPushButton::clicked, this, [this] { Postar(quadro::ids::FileOpen); });
    // This is the command of the first entry of the recent-files list.
    connect(ultimo, &QPushButton::clicked, this, [this] { Postar(quadro::ids::FileMruFirst); });
    connect(ajuda, &QPushButton::clicked, this, [this] {
        AbrirEndereco(QString::fromUtf8(kEnderecoAjuda));
        // Help rejects the dialog after the open attempt, whether or not it worked.
        reject();
    });
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);

    auto* grupo = new QGroupBox(this);
    auto* grade = new QGridLayout(grupo);
    grade->addWidget(novo, 0, 0);
    grade->addWidget(abrir, 0, 1);
    grade->addWidget(ultimo, 0, 2);
    auto* imagem = new QLabel(grupo);
    imagem->setObjectName(QStringLiteral("imagemInicial"));
    imagem->setPixmap(QIcon::fromTheme(QStringLiteral("x-office-spreadsheet")).pixmap(64, 64));
    // The picture spans columns 0 and 1 of row 1, under new and open; help sits under the
    // last-edited button.
    grade->addWidget(imagem, 1, 0, 1, 2, Qt::AlignCenter);
    grade->addWidget(ajuda, 1, 2);

    // The white band at the bottom with the two links and "Fechar".
    auto* faixa = new QWidget(this);
    faixa->setObjectName(QStringLiteral("faixaInferior"));
    // Auto-fill with a white Window colour paints the band white, whatever the dialog's own
    // palette is.
    faixa->setAutoFillBackground(true);
    QPalette branco = faixa->palette();
    branco.setColor(QPalette::Window, Qt::white);
    faixa->setPalette(branco);
    const auto link = [this, faixa](const char* nome, const char* endereco, const char* texto) {
        // The address goes into the href as given, while the shown text is HTML-escaped; when the
        // link is activated, the href goes to AbrirEndereco.
        auto* rotulo = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>")
                                      .arg(QString::fromUtf8(endereco), QString::fromUtf8(texto).toHtmlEscaped()),
                                  faixa);
        rotulo->setObjectName(QString::fromUtf8(nome));
        // Only link interaction is allowed, with no text selection, and the links can be reached
        // by mouse and keyboard.
        rotulo->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        connect(rotulo, &QLabel::linkActivated, this, [this](const QString& url) { AbrirEndereco(url); });
        return rotulo;
    };
    auto* linhaFaixa = new QHBoxLayout(faixa);
    linhaFaixa->addWidget(link("linkSite", kEnderecoSite, kTextoLinkSite));
    linhaFaixa->addWidget(link("linkSuporte", kEnderecoSuporte, kTextoLinkSuporte));
    // The stretch pushes Fechar to the right end of the band.
    linhaFaixa->addStretch(1);
    linhaFaixa->addWidget(fechar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grupo);
    layout->addWidget(faixa);
    // There is no bottom margin, so the white band reaches the dialog's lower edge.
    layout->setContentsMargins(10, 10, 10, 0);
}

QPushButton* CDlgTransparent::Botao(const char* nomeObjeto, const char* icone, const QString& texto)
{
    // The icon comes from the desktop's icon theme by freedesktop name; if the theme lacks that
    // name, the button shows text only.
    auto* botao = new QPushButton(QIcon::fromTheme(QString::fromUtf8(icone)), texto, this);
    botao->setObjectName(QString::fromUtf8(nomeObjeto));
    botao->setIconSize(QSize(32, 32));
    botao->setFlat(true);
    // With autoDefault off, none of these buttons becomes the default, so Enter does not press
    // them.
    botao->setAutoDefault(false);
    botao->setMinimumHeight(48);
    return botao;
}

void CDlgTransparent::Postar(int comando)
{
    // Queued: the command runs in the event loop after the dialog has closed, as a posted command would.
    QPointer<quadro::Application> app(&m_app);
    // The QPointer drops the command if the application is gone when the queued call runs.
    QMetaObject::invokeMethod(
        &m_app,
        [app, comando] {
            if (app) app->router().execute(comando);
        },
        Qt::QueuedConnection);
    // The dialog closes as Accepted right away, before the queued command runs.
    accept();
}

// The address is passed to QUrl as it is, and the message repeats it so the user can open it by
// hand.
void CDlgTransparent::AbrirEndereco(const QString& endereco)
{
    // Without a browser the desktop opens nothing and says nothing: the user would be left waiting.
    if (!m_app.services().shell->openUrl(QUrl(endereco)))
        m_app.services().messages->show(QString::fromUtf8(kMsgSemNavegador).arg(endereco),
                                        quadro::IMessageService::Icon::Information);
}
