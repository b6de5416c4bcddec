/*
 * Turns a stored theme choice (theme, colour, accent, background) into a concrete look and applies
 * it. The choice travels packed into two 32-bit words (EmpacotarTema / DesempacotarTema) and is
 * stored as four integers in the settings. DespacharTema maps a choice to a dispatch row holding a
 * kit code, a resource name, a family and a variant. AparenciaPara grows a row's few seed colours
 * into a ribbon palette, a widget palette and a style sheet, and caches the result. AplicarTema
 * then pushes the look and the per-theme switches (menu kind, background picture, command
 * visibility, tip style, icons) through ITemaJanela.
 */
#include "aplicacao/fita/Temas.h"

#include "aplicacao/fita/ITemaJanela.h"
#include "aplicacao/fita/IdsComando.h"
#include "plataforma/quadro/ISettings.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QWidget>
#include <array>
#include <memory>

namespace {

// Theme names indexed by theme number. NomeTema returns an empty string for any number outside the
// array.
const std::array<const char*, kQuantidadeTemas> kNomesTemas = {
    "Office 2000",        "Office XP",          "Office 2003",        "Office 2007",        "Office 2010",
    "Office 2013",        "Office 2016",        "Visual Studio 6",    "Visual Studio 2005", "Visual Studio 2008",
    "Visual Studio 2010", "Visual Studio 2012", "Visual Studio 2015", "Native Windows",     "Custom",
};

// Accent captions, in the same order as kPalavrasDestaque and kCoresDestaque, so one index selects
// all three.
const QStringList& Destaques()
{
    static const QStringList l = {"Access", "Excel", "OneNote", "Outlook", "PowerPoint", "Publisher", "Word"};
    return l;
}

// The accent words of the resource names, index = accent.
const std::array<const char*, 7> kPalavrasDestaque = {"ACCESS",     "EXCEL",     "ONENOTE", "OUTLOOK",
                                                      "POWERPOINT", "PUBLISHER", "WORD"};

// Each accent's own colour: the colour the look takes from its accent choice.
const std::array<QRgb, 7> kCoresDestaque = {qRgb(164, 55, 58), qRgb(33, 115, 70), qRgb(128, 57, 123), qRgb(0, 114, 198),
                                            qRgb(183, 71, 42), qRgb(7, 117, 104), qRgb(43, 87, 154)};

// Keeps the low 16 bits, so -1 becomes 65535 and 70000 becomes 4464.
int Baixo16(int v) { return static_cast<int>(static_cast<quint32>(v) & 0xFFFFu); }

// A half-open range test: v is accepted from 0 up to n - 1.
bool Dentro(int v, qsizetype n) { return v >= 0 && v < n; }

} // namespace

QString NomeTema(int tema)
{
    return Dentro(tema, kQuantidadeTemas) ? QString::fromLatin1(kNomesTemas[tema]) : QString();
}

// A set bit hides the theme. For example, mask 0x20 hides theme 5. Numbers outside the name table
// are never visible.
bool TemaVisivel(int tema, quint32 mascara) { return Dentro(tema, kQuantidadeTemas) && (mascara & (1u << tema)) == 0; }

// Colour choices exist only for themes 3, 4, 5, 6, 11 and 12. An empty list means the theme offers
// no colour choice.
QStringList ListaCoresTema(int tema)
{
    switch (tema) {
    case 3: return {"Blue", "Silver", "Black", "Aqua", "System"};
    case 4: return {"Blue", "Silver", "Black"};
    case 5: return {"White", "Light Gray", "Dark Gray"};
    case 6: return {"Black", "White", "Colorful", "Dark Gray"};
    case 11: return {"Light", "Dark"};
    case 12: return {"Blue", "Dark", "Light"};
    default: return {};
    }
}

// Accents are offered only for themes 5 and 6.
QStringList ListaDestaquesTema(int tema) { return tema == 5 || tema == 6 ? Destaques() : QStringList(); }

// Index 0 is "None", and indices 1..14 match the motif numbers of ImagemFundoFita, for 15 entries
// in all.
QStringList ListaFundosTema(int tema)
{
    if (tema != 5 && tema != 6) return {};
    return {"None",           "Calligraphy",     "Circles Stripes", "Circuit",    "Clouds",
            "Doodle Circles", "Doodle Diamonds", "Geometry",        "LunchBox",   "School Supplies",
            "Spring",         "Stars",           "Straws",          "Tree Rings", "Under Water"};
}

// Each field keeps its low 16 bits. For example, theme 6, colour 2, accent 3, background 5 gives
// wParam 0x00020006 and lParam 0x00050003.
MensagemTema EmpacotarTema(const ConfiguracaoTema& c)
{
    MensagemTema m;
    m.wParam = static_cast<quint32>(Baixo16(c.tema)) | (static_cast<quint32>(Baixo16(c.cor)) << 16);
    m.lParam = static_cast<quint32>(Baixo16(c.destaque)) | (static_cast<quint32>(Baixo16(c.fundo)) << 16);
    return m;
}

ConfiguracaoTema DesempacotarTema(quint32 wParam, quint32 lParam)
{
    // Unsigned halves: -1 comes back as 65535, which is what the frame then stores.
    return {static_cast<int>(wParam & 0xFFFFu), static_cast<int>(wParam >> 16), static_cast<int>(lParam & 0xFFFFu),
            static_cast<int>(lParam >> 16)};
}

// A hidden theme resets all four fields to their defaults, not only the theme number.
ConfiguracaoTema CorrigirTemaOculto(const ConfiguracaoTema& c, quint32 mascara)
{
    if (TemaVisivel(c.tema, mascara)) return c;
    return {kTemaPadrao, kCorPadrao, kDestaquePadrao, kFundoPadrao};
}

// A field is reset to 0 only when its theme offers a non-empty list and the value falls outside
// it. A background of -1 is always kept. For example, theme 4 with colour 5 becomes colour 0,
// while a theme with no colour list keeps whatever colour it had.
ConfiguracaoTema CorrigirForaDasListas(const ConfiguracaoTema& c)
{
    ConfiguracaoTema r = c;
    if (const qsizetype n = ListaCoresTema(c.tema).size(); n > 0 && !Dentro(r.cor, n)) r.cor = 0;
    if (const qsizetype n = ListaDestaquesTema(c.tema).size(); n > 0 && !Dentro(r.destaque, n)) r.destaque = 0;
    if (const qsizetype n = ListaFundosTema(c.tema).size(); r.fundo != -1 && n > 0 && !Dentro(r.fundo, n)) r.fundo = 0;
    return r;
}

// Missing keys fall back to the defaults. Only the hidden-theme correction runs here, so
// out-of-list values reach the caller unchanged.
ConfiguracaoTema LerConfiguracaoTema(const quadro::ISettings& s, quint32 mascara)
{
    const QString secao = QString::fromLatin1(kSecaoTema);
    ConfiguracaoTema c;
    c.tema = s.integer(secao, QString::fromLatin1(kChaveTema), kTemaPadrao);
    c.cor = s.integer(secao, QString::fromLatin1(kChaveCor), kCorPadrao);
    c.destaque = s.integer(secao, QString::fromLatin1(kChaveDestaque), kDestaquePadrao);
    c.fundo = s.integer(secao, QString::fromLatin1(kChaveFundo), kFundoPadrao);
    return CorrigirTemaOculto(c, mascara);
}

void GravarConfiguracaoTema(quadro::ISettings& s, const ConfiguracaoTema& c)
{
    const QString secao = QString::fromLatin1(kSecaoTema);
    s.setValue(secao, QString::fromLatin1(kChaveTema), c.tema);
    s.setValue(secao, QString::fromLatin1(kChaveCor), c.cor);
    s.setValue(secao, QString::fromLatin1(kChaveDestaque), c.destaque);
    s.setValue(secao, QString::fromLatin1(kChaveFundo), c.fundo);
    // Flushes the settings at once, after all four values are written.
    s.sync();
}

// Returns no row for themes 0, 1, 2, 7..11 and 14, and for colours or accents out of range. For
// example, theme 5, colour 1, accent 1 gives kit code 12 with the name
// "OFFICE2013EXCELGRAYLIGHT_INI".
std::optional<LinhaDespacho> DespacharTema(int tema, int cor, int destaque)
{
    using F = FamiliaAparencia;
    auto linha = [](int codigo, const QString& nome, F familia, int variante, int acento = -1) {
        return LinhaDespacho{codigo, nome, familia, variante, acento};
    };
    switch (tema) {
    case 3: {
        static const char* nomes[] = {"OFFICE2007BLUE_INI", "OFFICE2007SILVER_INI", "OFFICE2007BLACK_INI",
                                      "OFFICE2007AQUA_INI"};
        if (Dentro(cor, 4)) return linha(6, QString::fromLatin1(nomes[cor]), F::Office2007, cor);
        // The fifth Office 2007 colour, "System", has kit code 11 and no resource name; its look
        // is taken from the platform palette.
        if (cor == 4) return linha(11, QString(), F::Office2007Sistema, 4);
        return std::nullopt;
    }
    case 4: {
        static const char* nomes[] = {"OFFICE2010BLUE_INI", "OFFICE2010SILVER_INI", "OFFICE2010BLACK_INI"};
        if (Dentro(cor, 3)) return linha(6, QString::fromLatin1(nomes[cor]), F::Office2010, cor);
        return std::nullopt;
    }
    case 5: {
        static const char* sufixos[] = {"_INI", "GRAYLIGHT_INI", "GRAYDARK_INI"};
        if (!Dentro(cor, 3) || !Dentro(destaque, 7)) return std::nullopt;
        return linha(12, QStringLiteral("OFFICE2013%1%2").arg(kPalavrasDestaque[destaque], sufixos[cor]), F::Office2013,
                     cor, destaque);
    }
    case 6: {
        static const char* sufixos[] = {"BLACK_INI", "WHITE_INI", "COLORFUL_INI", "DARKGRAY_INI"};
        if (!Dentro(cor, 4) || !Dentro(destaque, 7)) return std::nullopt;
        return linha(12, QStringLiteral("OFFICE2016%1%2").arg(kPalavrasDestaque[destaque], sufixos[cor]), F::Office2016,
                     cor, destaque);
    }
    case 12: {
        static const char* nomes[] = {"VISUALSTUDIO2015BLUE_INI", "VISUALSTUDIO2015DARK_INI",
                                      "VISUALSTUDIO2015LIGHT_INI"};
        if (Dentro(cor, 3)) return linha(16, QString::fromLatin1(nomes[cor]), F::VisualStudio2015, cor);
        return std::nullopt;
    }
    case 13: return linha(6, QStringLiteral("WINDOWS7BLUE_INI"), F::Windows7, 0);
    default: return std::nullopt;
    }
}

// Every theme gets at least one pass, and themes without accents pass -1 as the accent. Counting
// the rows: 5 for theme 3, 3 for theme 4, 21 for theme 5, 28 for theme 6, 3 for theme 12 and 1 for
// theme 13, which makes 61. Theme 11 yields none.
std::vector<LinhaDespacho> TodasLinhasDespacho()
{
    std::vector<LinhaDespacho> linhas;
    for (int tema = 0; tema < kQuantidadeTemas; ++tema) {
        const int cores = qMax<qsizetype>(1, ListaCoresTema(tema).size());
        const int destaques = qMax<qsizetype>(1, ListaDestaquesTema(tema).size());
        for (int c = 0; c < cores; ++c)
            for (int d = 0; d < destaques; ++d)
                if (auto l = DespacharTema(tema, c, ListaDestaquesTema(tema).isEmpty() ? -1 : d)) linhas.push_back(*l);
    }
    return linhas;
}

// ---------------------------------------------------------------------------------------------------------------
// Looks

namespace {

// Linear mix: t = 0 gives a and t = 1 gives b. For example, black and white at 0.35 give a grey at
// 35 % of each channel. The result is always fully opaque.
QColor Misturar(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// The 0.45 lightness threshold decides the dark variants of both palettes, the key-tip colour and
// the icon theme.
bool Escura(const QColor& c) { return c.lightnessF() < 0.45; }

// The few colours a look is made from; everything else is derived from them.
struct Semente {
    QColor abas;      // tab row and quick access row
    QColor textoAbas; // captions on the tab row
    QColor painel;    // the ribbon's page
    QColor textoPainel;
    QColor destaque;    // hover tints, the chosen tab, selection
    QColor botao;       // application button and backstage column
    QColor fundoJanela; // behind the model windows
};

Semente SementeDe(const LinhaDespacho& l)
{
    using F = FamiliaAparencia;
    // An accent outside 0..6, such as the -1 that non-accent themes carry, falls back to the last
    // accent's blue.
    const QColor acento = Dentro(l.destaque, 7) ? QColor(kCoresDestaque[l.destaque]) : QColor(43, 87, 154);
    const QColor branco(255, 255, 255);
    switch (l.familia) {
    case F::Office2007: {
        static const Semente s[] = {
            {{191, 219, 255},
             {21, 66, 139},
             {223, 236, 252},
             {21, 66, 139},
             {21, 66, 139},
             {30, 90, 170},
             {171, 196, 230}},
            {{208, 212, 221},
             {76, 83, 92},
             {236, 238, 241},
             {50, 55, 62},
             {92, 100, 112},
             {110, 118, 130},
             {200, 204, 212}},
            {{83, 83, 83}, {255, 255, 255}, {200, 203, 207}, {30, 30, 30}, {60, 60, 60}, {40, 40, 40}, {110, 110, 110}},
            {{186, 224, 230},
             {28, 95, 110},
             {222, 241, 244},
             {20, 60, 70},
             {28, 110, 128},
             {30, 130, 150},
             {170, 205, 212}},
        };
        // qBound clamps the variant, so an out-of-range variant gets the nearest seed instead of
        // indexing past the table.
        return s[qBound(0, l.variante, 3)];
    }
    case F::Office2007Sistema: {
        // The system's own colours, as the platform style gives them.
        const QPalette p = QApplication::style() ? QApplication::style()->standardPalette() : QPalette();
        const QColor janela = p.color(QPalette::Window);
        return {janela.darker(108),
                p.color(QPalette::WindowText),
                janela,
                p.color(QPalette::WindowText),
                p.color(QPalette::Highlight),
                p.color(QPalette::Highlight).darker(115),
                janela.darker(125)};
    }
    case F::Office2010: {
        static const Semente s[] = {
            {{223, 233, 245},
             {21, 66, 139},
             {250, 251, 253},
             {30, 40, 60},
             {43, 87, 154},
             {43, 87, 154},
             {197, 213, 234}},
            {{233, 236, 238},
             {59, 59, 59},
             {255, 255, 255},
             {40, 40, 40},
             {88, 95, 106},
             {96, 104, 116},
             {214, 218, 222}},
            {{70, 70, 70}, {240, 240, 240}, {222, 222, 222}, {30, 30, 30}, {45, 45, 45}, {35, 35, 35}, {120, 120, 120}},
        };
        return s[qBound(0, l.variante, 2)];
    }
    case F::Office2013: {
        static const QColor abas[] = {{255, 255, 255}, {241, 241, 241}, {214, 214, 214}};
        static const QColor painel[] = {{255, 255, 255}, {247, 247, 247}, {227, 227, 227}};
        static const QColor fundo[] = {{237, 237, 237}, {225, 225, 225}, {200, 200, 200}};
        const int v = qBound(0, l.variante, 2);
        return {abas[v], {68, 68, 68}, painel[v], {38, 38, 38}, acento, acento, fundo[v]};
    }
    case F::Office2016:
        // The variants follow ListaCoresTema(6): 0 Black, 1 White, 2 Colorful, 3 Dark Gray. In
        // "Colorful" the tab row itself takes the accent colour.
        switch (qBound(0, l.variante, 3)) {
        case 0:
            return {{38, 38, 38},        {230, 230, 230}, {54, 54, 54}, {240, 240, 240},
                    acento.lighter(150), acento,          {30, 30, 30}};
        case 1: return {branco, {68, 68, 68}, {250, 250, 250}, {38, 38, 38}, acento, acento, {235, 235, 235}};
        case 2: return {acento, branco, {243, 243, 243}, {38, 38, 38}, acento, acento.darker(125), {230, 230, 230}};
        default: return {{68, 68, 68}, {240, 240, 240}, {212, 212, 212}, {30, 30, 30}, acento, acento, {150, 150, 150}};
        }
    case F::VisualStudio2015: {
        static const Semente s[] = {
            {{41, 57, 85}, {255, 255, 255}, {207, 214, 229}, {20, 25, 35}, {0, 122, 204}, {0, 122, 204}, {54, 78, 111}},
            {{45, 45, 48}, {241, 241, 241}, {37, 37, 38}, {241, 241, 241}, {51, 153, 255}, {0, 122, 204}, {30, 30, 30}},
            {{238, 238, 242},
             {30, 30, 30},
             {245, 245, 245},
             {30, 30, 30},
             {0, 122, 204},
             {0, 122, 204},
             {204, 206, 219}},
        };
        return s[qBound(0, l.variante, 2)];
    }
    case F::Windows7:
        return {{200, 216, 238}, {30, 57, 91},   {240, 244, 250}, {30, 57, 91},
                {50, 110, 190},  {50, 110, 190}, {185, 205, 230}};
    }
    // Reached only for a family that no case handles; every colour is then invalid.
    return {};
}

// Every colour is derived from the seed by mixing. A dark panel uses stronger tints: hover mixes
// 30 % of the highlight colour on a dark panel against 14 % on a light one.
kit::RibbonPalette PaletaFita(const Semente& s)
{
    kit::RibbonPalette p;
    const bool escuro = Escura(s.painel);
    p.panel = s.painel;
    p.tabRow = s.abas;
    p.text = s.textoPainel;
    p.textMuted = Misturar(s.textoPainel, s.painel, 0.35);
    p.textDisabled = Misturar(s.textoPainel, s.painel, 0.6);
    p.border = Misturar(s.painel, s.textoPainel, 0.16);
    p.groupSeparator = Misturar(s.painel, s.textoPainel, 0.12);
    p.hover = Misturar(s.painel, s.destaque, escuro ? 0.30 : 0.14);
    p.pressed = Misturar(s.painel, s.destaque, escuro ? 0.50 : 0.30);
    p.checked = Misturar(s.painel, s.destaque, escuro ? 0.40 : 0.22);
    p.checkedBorder = Misturar(s.painel, s.destaque, 0.55);
    p.accent = s.botao;
    p.accentDark = s.botao.darker(125);
    p.accentLight = s.botao.lighter(118);
    p.applicationText = QColor(255, 255, 255);
    p.keyTip = escuro ? QColor(230, 230, 230) : QColor(0x33, 0x38, 0x40);
    p.tabText = s.textoAbas;
    p.tabHover = Misturar(s.abas, s.textoAbas, 0.12);
    // The chosen tab must stand out from the row it sits on: the accent where the row is plain, the row's own
    // caption colour where the row is the accent itself.
    const bool linhaColorida = s.abas == s.botao || s.abas == s.destaque || Escura(s.abas);
    p.tabChosen = linhaColorida ? s.textoAbas : s.destaque;
    return p;
}

// Active and Inactive get the same colours. Disabled text is the panel text mixed 60 % toward the
// panel.
QPalette PaletaJanela(const Semente& s)
{
    const bool escuro = Escura(s.painel);
    QPalette p;
    // A light look keeps white input fields, while a dark look darkens the panel colour for them.
    const QColor base = escuro ? s.painel.darker(115) : QColor(255, 255, 255);
    const QColor botao = escuro ? s.painel.lighter(130) : Misturar(s.painel, QColor(255, 255, 255), 0.5);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Window, s.painel);
        p.setColor(g, QPalette::WindowText, s.textoPainel);
        p.setColor(g, QPalette::Base, base);
        p.setColor(g, QPalette::AlternateBase, Misturar(base, s.destaque, 0.06));
        p.setColor(g, QPalette::Text, s.textoPainel);
        p.setColor(g, QPalette::Button, botao);
        p.setColor(g, QPalette::ButtonText, s.textoPainel);
        p.setColor(g, QPalette::Highlight, s.destaque);
        p.setColor(g, QPalette::HighlightedText, Escura(s.destaque) ? QColor(255, 255, 255) : QColor(0, 0, 0));
        p.setColor(g, QPalette::ToolTipBase, s.painel);
        p.setColor(g, QPalette::ToolTipText, s.textoPainel);
        p.setColor(g, QPalette::PlaceholderText, Misturar(s.textoPainel, base, 0.5));
        p.setColor(g, QPalette::Link, s.destaque);
        p.setColor(g, QPalette::Light, botao.lighter(120));
        p.setColor(g, QPalette::Mid, Misturar(s.painel, s.textoPainel, 0.3));
        p.setColor(g, QPalette::Dark, Misturar(s.painel, s.textoPainel, 0.5));
    }
    const QColor apagado = Misturar(s.textoPainel, s.painel, 0.6);
    p.setColor(QPalette::Disabled, QPalette::WindowText, apagado);
    p.setColor(QPalette::Disabled, QPalette::Text, apagado);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, apagado);
    p.setColor(QPalette::Disabled, QPalette::Window, s.painel);
    p.setColor(QPalette::Disabled, QPalette::Base, s.painel);
    p.setColor(QPalette::Disabled, QPalette::Button, botao);
    return p;
}

// Each %n in the sheet takes the n-th argument, %1..%14 in order. The table, header, button and
// tooltip rules reuse the ribbon palette so that widgets match the ribbon.
QString FolhaEstilo(const Semente& s, const kit::RibbonPalette& f, const QPalette& p)
{
    const QString base = p.color(QPalette::Base).name();
    return QStringLiteral("QMdiArea { background: %1; }"
                          "QMdiSubWindow QLabel { background: %7; color: %5; }"
                          "QStatusBar { background: %2; color: %3; }"
                          "QHeaderView::section { background: %4; color: %5; border: none;"
                          " border-right: 1px solid %6; border-bottom: 1px solid %6; padding: 3px 6px; }"
                          "QTableView { background: %7; color: %5; gridline-color: %6; selection-background-color: %8;"
                          " selection-color: %9; }"
                          "QPushButton { background: %10; color: %5; border: 1px solid %6; border-radius: 2px;"
                          " padding: 4px 14px; }"
                          "QPushButton:hover { background: %11; border-color: %12; }"
                          "QPushButton:pressed { background: %13; }"
                          "QPushButton:disabled { color: %14; }"
                          "QToolTip { background: %4; color: %5; border: 1px solid %6; }")
        .arg(s.fundoJanela.name(), s.abas.name(), s.textoAbas.name(), f.panel.name(), f.text.name(), f.border.name(),
             base, p.color(QPalette::Highlight).name(), p.color(QPalette::HighlightedText).name(),
             p.color(QPalette::Button).name(), f.hover.name(), f.checkedBorder.name(), f.pressed.name(),
             f.textDisabled.name());
}

// Counts the looks actually built, not the cache hits, and is read through AparenciasGeradas.
int g_geradas = 0;

} // namespace

// Looks are cached by kit code and resource name, and entries are never removed, so the returned
// reference stays valid for the whole run. All rows of Office 2007 "System" share the key "11|".
const AparenciaTema& AparenciaPara(const LinhaDespacho& linha)
{
    static QHash<QString, std::shared_ptr<const AparenciaTema>> cache;
    const QString chave = QStringLiteral("%1|%2").arg(linha.codigoKit).arg(linha.nomeRecurso);
    if (auto it = cache.constFind(chave); it != cache.constEnd()) return **it;

    auto a = std::make_shared<AparenciaTema>();
    const Semente s = SementeDe(linha);
    a->codigoKit = linha.codigoKit;
    a->nomeRecurso = linha.nomeRecurso;
    a->fita = PaletaFita(s);
    a->paleta = PaletaJanela(s);
    a->folhaEstilo = FolhaEstilo(s, a->fita, a->paleta);
    a->fundoJanela = s.fundoJanela;
    a->escura = Escura(s.painel);
    // Dark looks switch to the "breeze-dark" icon theme.
    a->temaIcones = a->escura ? QStringLiteral("breeze-dark") : QStringLiteral("breeze");
    ++g_geradas;
    cache.insert(chave, a);
    return *a;
}

int AparenciasGeradas() { return g_geradas; }

// The ribbon palette and the icon theme come first, then the application palette and style sheet.
// With a null window, only these application-wide parts change.
void AplicarAparenciaEm(QWidget* janela, const AparenciaTema& a)
{
    kit::RibbonStyle::ensureIconTheme();
    kit::RibbonStyle::setPalette(a.fita);
    // Icons made from the theme follow a change of theme name at their next paint.
    if (QIcon::themeName() != a.temaIcones) QIcon::setThemeName(a.temaIcones);
    // The whole application follows: the model windows, the dialogs and the sheets it opens.
    if (qApp) {
        QApplication::setPalette(a.paleta);
        qApp->setStyleSheet(a.folhaEstilo);
    }
    if (!janela) return;
    for (QMdiArea* mdi : janela->findChildren<QMdiArea*>()) {
        mdi->setBackground(a.fundoJanela);
        // A model window keeps the title-bar colours it took when it was last activated unless told again.
        for (QMdiSubWindow* sub : mdi->subWindowList()) sub->setPalette(a.paleta);
    }
    // Repaints every descendant, so widgets that draw from the ribbon palette pick up the new
    // colours.
    for (QWidget* w : janela->findChildren<QWidget*>()) w->update();
    janela->update();
}

// Commands shown only under the flat looks (kit codes 12 and 16). ComandosTemaClassico lists the
// ones shown only under all other codes.
const std::vector<int>& ComandosTemaPlano()
{
    static const std::vector<int> ids = {12521, 12095, 12096, 12098, 12097, 12099, 12294};
    return ids;
}

const std::vector<int>& ComandosTemaClassico()
{
    static const std::vector<int> ids = {ID_MUDAR_ESTILOS, 12091, 12092, 1034, 59393, 59398};
    return ids;
}

// Office-like tips (8) for themes 5, 6 and 12; plain tips (5) for every other theme.
int EstiloDicasTema(int tema) { return tema == 5 || tema == 6 || tema == 12 ? 8 : 5; }

void AplicarTema(ITemaJanela& janela, const ConfiguracaoTema& configuracao, const LinhaDespacho& linha)
{
    const AparenciaTema& aparencia = AparenciaPara(linha);
    janela.DefinirAparencia(aparencia);
    // Office 2007 and Native Windows open a classic menu from the application button; the others a backstage.
    janela.DefinirMenuClassico(configuracao.tema == 3 || configuracao.tema == 13);
    const int k = linha.codigoKit;
    // A background picture appears only under kit code 12 and only for 1..14. A background of -1,
    // which unpacks as 65535, therefore gives 0.
    janela.DefinirImagemFundo(k == 12 && configuracao.fundo >= 1 && configuracao.fundo <= 14 ? configuracao.fundo : 0);
    // The command sets are toggled together: ID_EFEITOS and the flat list follow plano, and the
    // classic list gets the opposite.
    const bool plano = k == 12 || k == 16;
    janela.DefinirVisibilidadeComando(ID_EFEITOS, plano);
    for (int id : ComandosTemaPlano()) janela.DefinirVisibilidadeComando(id, plano);
    for (int id : ComandosTemaClassico()) janela.DefinirVisibilidadeComando(id, !plano);
    janela.DefinirEstiloDicas(EstiloDicasTema(configuracao.tema));
    // Light-drawn icons wherever the surfaces are dark (Visual Studio 2015 "Dark", Office 2016 "Black").
    janela.CarregarIcones(aparencia.escura);
    if (janela.Criada()) janela.RetematizarFilhas();
}

// Overwrites the caller's configuration even when no row matches, and then applies nothing. Theme
// 12 still re-applies the state colour in that case. The return value is always 0.
long OnSetTheme(ITemaJanela& janela, ConfiguracaoTema& configuracao, quint32 wParam, quint32 lParam)
{
    configuracao = DesempacotarTema(wParam, lParam);
    if (auto linha = DespacharTema(configuracao.tema, configuracao.cor, configuracao.destaque))
        AplicarTema(janela, configuracao, *linha);
    if (configuracao.tema == 12) janela.AplicarCorEstado();
    return 0;
}
