#include "plataforma/kit/fita/RibbonStyle.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFontInfo>
#include <QHash>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStandardPaths>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace kit {

namespace {
RibbonPalette& PaletaAtual()
{
    static RibbonPalette paleta;
    return paleta;
}
} // namespace

const RibbonPalette& RibbonStyle::palette() { return PaletaAtual(); }

void RibbonStyle::setPalette(const RibbonPalette& palette)
{
    PaletaAtual() = palette;
    emit notifier()->paletteChanged();
}

namespace {
QPixmap& ImagemAbas()
{
    static QPixmap imagem;
    return imagem;
}
} // namespace

void RibbonStyle::setTabRowPicture(const QPixmap& picture) { ImagemAbas() = picture; }

const QPixmap& RibbonStyle::tabRowPicture() { return ImagemAbas(); }

QString RibbonStyle::menuStyleSheet()
{
    const RibbonPalette& p = palette();
    return QStringLiteral("QMenu { background: %1; border: 1px solid %2; padding: 4px 0px; }"
                          "QMenu::item { padding: 6px 28px 6px 30px; color: %3; background: transparent; }"
                          "QMenu::item:selected { background: %4; }"
                          "QMenu::item:disabled { color: %5; }"
                          "QMenu::separator { height: 1px; background: %6; margin: 4px 10px; }"
                          "QMenu::icon { padding-left: 8px; }")
        .arg(p.panel.name(), p.border.darker(110).name(), p.text.name(), p.hover.name(), p.textDisabled.name(),
             p.groupSeparator.name());
}

namespace {
constexpr int kAlturaPadrao = 12;

std::optional<QFont>& FonteEscolhida()
{
    static std::optional<QFont> fonte;
    return fonte;
}

QFont FonteComAltura(int delta)
{
    QFont f = FonteEscolhida().value_or(QApplication::font());
    const int base = FonteEscolhida() ? f.pixelSize() : kAlturaPadrao;
    f.setPixelSize(qMax(6, base + delta));
    return f;
}
} // namespace

QFont RibbonStyle::font() { return FonteComAltura(0); }

QFont RibbonStyle::captionFont() { return FonteComAltura(-1); }

QFont RibbonStyle::tabFont() { return FonteComAltura(+1); }

int RibbonStyle::rowHeight() { return qMax(kRowHeight, QFontMetrics(font()).height() + 8); }

int RibbonStyle::contentHeight()
{
    // A large button: its icon over two caption lines.
    const int grande = 5 + kLargeIcon + 4 + 2 * QFontMetrics(font()).height() + 3;
    return std::max({kContentHeight, kRows * rowHeight(), grande});
}

int RibbonStyle::groupCaptionHeight() { return qMax(kGroupCaptionHeight, QFontMetrics(captionFont()).height() + 6); }

QFont RibbonStyle::boldFont()
{
    QFont f = font();
    f.setBold(true);
    return f;
}

void RibbonStyle::setFont(const QFont& font)
{
    QFont f = font;
    // Heights are kept in pixels, so the caption and tab fonts can be a pixel either side of the body's.
    if (f.pixelSize() <= 0) f.setPixelSize(qMax(6, QFontInfo(font).pixelSize()));
    if (FonteEscolhida() == f) return;
    FonteEscolhida() = f;
    emit notifier()->fontChanged();
}

void RibbonStyle::resetFont()
{
    if (!FonteEscolhida()) return;
    FonteEscolhida().reset();
    emit notifier()->fontChanged();
}

RibbonStyleNotifier* RibbonStyle::notifier()
{
    static RibbonStyleNotifier* avisos = new RibbonStyleNotifier;
    return avisos;
}

namespace {
// One per widget that follows the ribbon's font, so a widget set up twice (a menu refilled) is told once.
class SeguidorFonte : public QObject {
public:
    SeguidorFonte(QWidget* widget, std::function<QFont()> qual) : QObject(widget), m_qual(std::move(qual))
    {
        connect(RibbonStyle::notifier(), &RibbonStyleNotifier::fontChanged, this, &SeguidorFonte::aplicar);
    }
    void definir(std::function<QFont()> qual) { m_qual = std::move(qual); }
    void aplicar()
    {
        // setFont relays out (a font change updates the size hints) and repaints.
        auto* w = static_cast<QWidget*>(parent());
        w->setFont(m_qual());
        w->updateGeometry();
        w->update();
    }

private:
    std::function<QFont()> m_qual;
};
} // namespace

void RibbonStyle::followFont(QWidget* widget, const std::function<QFont()>& which)
{
    SeguidorFonte* seguidor = nullptr;
    for (QObject* filho : widget->children())
        if ((seguidor = dynamic_cast<SeguidorFonte*>(filho))) break;
    if (seguidor)
        seguidor->definir(which);
    else
        seguidor = new SeguidorFonte(widget, which);
    seguidor->aplicar();
}

void RibbonStyle::followMenuStyle(QMenu* menu)
{
    menu->setStyleSheet(menuStyleSheet());
    // One follower per list: a list filled again is not restyled twice per change.
    if (menu->property("montivelSegueEstilo").toBool()) return;
    menu->setProperty("montivelSegueEstilo", true);
    QObject::connect(notifier(), &RibbonStyleNotifier::paletteChanged, menu,
                     [menu] { menu->setStyleSheet(menuStyleSheet()); });
}

void RibbonStyle::paintButtonFrame(QPainter& p, const QRect& r, bool hovered, bool pressed, bool checked)
{
    if (!hovered && !pressed && !checked) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QColor fill = pressed ? RibbonStyle::pressed() : checked ? RibbonStyle::checked() : RibbonStyle::hover();
    p.setPen(checked ? QPen(checkedBorder(), 1) : Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.restore();
}

void RibbonStyle::paintArrow(QPainter& p, int x, int y, const QColor& color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    const QPointF pts[3] = {QPointF(x - 3.5, y - 1.5), QPointF(x + 3.5, y - 1.5), QPointF(x, y + 2.5)};
    p.drawPolygon(pts, 3);
    p.restore();
}

void RibbonStyle::ensureIconTheme()
{
    static bool feito = false;
    if (feito) return;
    feito = true;
    // Some platform plugins (the offscreen one, minimal desktops) search only Qt's resources for themes: add the
    // system's icon folders, so the installed freedesktop themes are found.
    QStringList caminhos = QIcon::themeSearchPaths();
    QStringList dados = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    dados << QStringLiteral("/usr/local/share") << QStringLiteral("/usr/share");
    for (const QString& d : dados) {
        const QString icones = d + QStringLiteral("/icons");
        if (!caminhos.contains(icones) && QDir(icones).exists()) caminhos << icones;
    }
    QIcon::setThemeSearchPaths(caminhos);

    auto existe = [&caminhos](const QString& tema) {
        for (const QString& pasta : caminhos)
            if (QFileInfo::exists(pasta + QLatin1Char('/') + tema + QStringLiteral("/index.theme"))) return true;
        return false;
    };
    // The user's theme stays; Breeze fills in what it lacks, and stands in when there is none.
    if (existe(QStringLiteral("breeze"))) {
        if (QIcon::fallbackThemeName().isEmpty()) QIcon::setFallbackThemeName(QStringLiteral("breeze"));
        const QString atual = QIcon::themeName();
        if (atual.isEmpty() || atual == QLatin1String("hicolor") || !existe(atual))
            QIcon::setThemeName(QStringLiteral("breeze"));
    }
}

namespace {

// Where each icon of the current and fallback themes lies, the largest drawing of it first. A theme keeps many
// icons only at 16 and 22 pixels; loaded through the theme they would be drawn small on a large button, while
// the file itself is a vector drawing that scales cleanly. One index per theme in use: the program may switch
// between a light and a dark icon theme while it runs.
const QHash<QString, QString>& IndiceIcones()
{
    static QHash<QString, QHash<QString, QString>> porTema;
    const QString chave = QIcon::themeName() + QLatin1Char('|') + QIcon::fallbackThemeName();
    if (auto it = porTema.constFind(chave); it != porTema.constEnd()) return *it;
    const QHash<QString, QString> indice = [] {
        QHash<QString, QString> mapa;
        QHash<QString, int> tamanhos;
        QStringList temas;
        if (!QIcon::themeName().isEmpty()) temas << QIcon::themeName();
        if (!QIcon::fallbackThemeName().isEmpty() && !temas.contains(QIcon::fallbackThemeName()))
            temas << QIcon::fallbackThemeName();
        for (const QString& tema : temas) {
            QHash<QString, QString> doTema;
            for (const QString& pasta : QIcon::themeSearchPaths()) {
                const QString raiz = pasta + QLatin1Char('/') + tema;
                if (!QDir(raiz).exists()) continue;
                QDirIterator it(raiz, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
                while (it.hasNext()) {
                    const QString arquivo = it.next();
                    const QString nome = it.fileInfo().completeBaseName();
                    if (mapa.contains(nome)) continue; // the user's theme wins over the fallback
                    // Size from the folder names ("actions/32", "32/actions", "16@2x"); symbolic drawings last.
                    int tamanho = 0;
                    for (const QString& parte : arquivo.mid(raiz.size()).split(QLatin1Char('/'))) {
                        bool ok = false;
                        const int n = parte.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('x'), 0, 0).toInt(&ok);
                        if (ok) tamanho = qMax(tamanho, n);
                    }
                    if (arquivo.contains(QLatin1String("symbolic"))) tamanho = 1;
                    if (!doTema.contains(nome) || tamanho > tamanhos.value(nome)) {
                        doTema.insert(nome, arquivo);
                        tamanhos.insert(nome, tamanho);
                    }
                }
            }
            for (auto i = doTema.cbegin(); i != doTema.cend(); ++i)
                if (!mapa.contains(i.key())) mapa.insert(i.key(), i.value());
        }
        return mapa;
    }();
    return *porTema.insert(chave, indice);
}

} // namespace

QIcon RibbonStyle::icon(const QString& names, const QString& caption)
{
    const QIcon i = themeIcon(names);
    return i.isNull() ? letterIcon(caption) : i;
}

QIcon RibbonStyle::themeIcon(const QString& names)
{
    ensureIconTheme();
    // Several names may be given, the first the theme has wins ("document-save;media-floppy").
    for (const QString& nome : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString n = nome.trimmed();
        if (QIcon::hasThemeIcon(n)) return QIcon::fromTheme(n);
    }
    return {};
}

void RibbonStyle::paintIcon(QPainter& p, const QIcon& icon, const QRect& r, QIcon::Mode mode)
{
    // Small sizes keep the theme's own pixel-aligned drawings; a size the theme lacks comes from its vector file.
    if (!icon.name().isEmpty() && icon.actualSize(r.size(), mode).width() < r.width()) {
        static QHash<QString, QIcon> vetoriais;
        const QString chave = QIcon::themeName() + QLatin1Char('/') + icon.name();
        auto it = vetoriais.find(chave);
        if (it == vetoriais.end()) {
            const QString arquivo = IndiceIcones().value(icon.name());
            it = vetoriais.insert(chave, arquivo.isEmpty() ? QIcon() : QIcon(arquivo));
        }
        if (!it->isNull()) {
            it->paint(&p, r, Qt::AlignCenter, mode);
            return;
        }
    }
    icon.paint(&p, r, Qt::AlignCenter, mode);
}

QPixmap RibbonStyle::pixmap(const QIcon& icon, int size)
{
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pm(qRound(size * dpr), qRound(size * dpr));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    paintIcon(p, icon, QRect(0, 0, size, size), QIcon::Normal);
    return pm;
}

QIcon RibbonStyle::letterIcon(const QString& caption)
{
    QString letra;
    for (const QChar c : caption) {
        if (c.isLetterOrNumber()) {
            letra = c.toUpper();
            break;
        }
    }
    QIcon icone;
    for (int lado : {16, 32}) {
        QPixmap pm(lado, lado);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(accentLight());
        const qreal m = lado / 8.0;
        p.drawRoundedRect(QRectF(m, m, lado - 2 * m, lado - 2 * m), lado / 6.0, lado / 6.0);
        if (!letra.isEmpty()) {
            QFont f = QApplication::font();
            f.setBold(true);
            f.setPixelSize(lado * 9 / 16);
            p.setFont(f);
            p.setPen(Qt::white);
            p.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, letra);
        }
        p.end();
        icone.addPixmap(pm);
    }
    return icone;
}

} // namespace kit
