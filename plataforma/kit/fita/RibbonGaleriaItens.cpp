/*
 * Stores gallery entries (captions, font faces, text items and colour swatches) in
 * RibbonGaleriaItens collections and fills the standard ones. RibbonGalerias::criar fills the
 * sizes, colours and highlights at once but leaves the font list to a deferred fill, which runs on
 * the first call to itens(). Theme colours come from ten base colours lightened or darkened by row
 * through AjustarLuminosidade, with tips built by FormatThemeColorTip. porId finds a collection by
 * its id.
 */
#include "plataforma/kit/fita/RibbonGaleriaItens.h"

#include <QFontDatabase>
#include <array>

namespace kit {

namespace {

// Packs red into the low byte, green into the next and blue into the third, e.g. (1, 2, 3) gives 1
// + 2*256 + 3*65536 = 197121.
int RefCor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

struct CorBase {
    const char* papel;
    const char* nome;
    QRgb rgb;
};

const std::array<CorBase, 10> kCoresTema = {{
    {"Background 1", "White", qRgb(255, 255, 255)},
    {"Text 1", "Black", qRgb(0, 0, 0)},
    {"Background 2", "Tan", qRgb(238, 236, 225)},
    {"Text 2", "Dark Blue", qRgb(31, 73, 125)},
    {"Accent 1", "Blue", qRgb(79, 129, 189)},
    {"Accent 2", "Red", qRgb(192, 80, 77)},
    {"Accent 3", "Olive Green", qRgb(155, 187, 89)},
    {"Accent 4", "Purple", qRgb(128, 100, 162)},
    {"Accent 5", "Aqua", qRgb(75, 172, 198)},
    {"Accent 6", "Orange", qRgb(247, 150, 70)},
}};

// Percent by row for columns 0, 1, 2 and 3-9.
const int kPercentuais[6][4] = {
    {0, 0, 0, 0}, {-5, 50, -10, 80}, {-15, 35, -25, 60}, {-25, 25, -50, 40}, {-35, 15, -75, -25}, {-50, 5, -90, -50},
};

} // namespace

RibbonGaleriaItem RibbonGaleriaItem::rotulo(const QString& texto)
{
    RibbonGaleriaItem i;
    i.tipo = Tipo::Rotulo;
    i.legenda = texto;
    return i;
}

RibbonGaleriaItem RibbonGaleriaItem::texto(const QString& texto)
{
    RibbonGaleriaItem i;
    i.legenda = texto;
    i.dica = texto;
    return i;
}

RibbonGaleriaItem RibbonGaleriaItem::fonte(const QString& familia)
{
    RibbonGaleriaItem i;
    i.tipo = Tipo::FonteFace;
    i.legenda = familia;
    i.familia = familia;
    return i;
}

namespace {
RibbonGaleriaItem Amostra(const QColor& cor, bool folgaTopo, bool folgaBase)
{
    RibbonGaleriaItem i;
    i.tipo = RibbonGaleriaItem::Tipo::Cor;
    i.id = RefCor(cor);
    i.cor = cor;
    i.folgaTopo = folgaTopo;
    i.folgaBase = folgaBase;
    return i;
}
} // namespace

RibbonGaleriaItem RibbonGaleriaItem::corComTexto(const QColor& cor, int idTexto, const QString& dica,
                                                 const QSize& tamanho)
{
    RibbonGaleriaItem i = Amostra(cor, true, true);
    i.idTexto = idTexto;
    i.dica = dica;
    i.tamanho = tamanho;
    return i;
}

RibbonGaleriaItem RibbonGaleriaItem::corNomeada(const QColor& cor, const QString& nome, bool folgaTopo, bool folgaBase)
{
    RibbonGaleriaItem i = Amostra(cor, folgaTopo, folgaBase);
    i.legenda = nome;
    i.dica = nome;
    // Each missing gap takes 2 off the height: both gaps give 17x17, one gives 17x15, none gives
    // 17x13.
    i.tamanho = QSize(17, 17 - (folgaTopo ? 0 : 2) - (folgaBase ? 0 : 2));
    return i;
}

void RibbonGaleriaItens::insert(int posicao, const RibbonGaleriaItem& item)
{
    // Clamps the position, so -3 inserts at the front and 99 in a five-item list appends.
    posicao = qBound(0, posicao, static_cast<int>(m_itens.size()));
    m_itens.insert(m_itens.begin() + posicao, item);
}

const std::vector<RibbonGaleriaItem>& RibbonGaleriaItens::itens()
{
    fillNow();
    return m_itens;
}

void RibbonGaleriaItens::setDeferredFill(std::function<void(RibbonGaleriaItens&)> preencher)
{
    m_preencher = std::move(preencher);
}

void RibbonGaleriaItens::fillNow()
{
    // A missing or already-run fill returns at once, so the fill runs no more than once.
    if (!m_preencher) return;
    auto preencher = std::move(m_preencher);
    // A moved-from std::function is in an unspecified state, so it is cleared explicitly; clearing
    // it before the call also keeps an itens() call made during the fill from running it again.
    m_preencher = nullptr;
    preencher(*this);
}

void AddFontFaceItems(RibbonGaleriaItens& colecao, const QStringList& familias)
{
    colecao.add(RibbonGaleriaItem::rotulo(QStringLiteral("Recently Used Fonts")));
    colecao.add(RibbonGaleriaItem::rotulo(QStringLiteral("All Fonts")));
    for (const QString& f : familias) {
        // Arial and Tahoma also go under the first label at position 1, so each later one lands
        // above the earlier: if Arial comes before Tahoma, Tahoma is listed first.
        if (f == QLatin1String("Arial") || f == QLatin1String("Tahoma")) colecao.insert(1, RibbonGaleriaItem::fonte(f));
        colecao.add(RibbonGaleriaItem::fonte(f));
    }
}

void AddFontFaceItems(RibbonGaleriaItens& colecao)
{
    // The family list is queried once per process, so fonts installed afterwards do not appear.
    static const QStringList familias = QFontDatabase::families();
    AddFontFaceItems(colecao, familias);
}

void AddFontSizeItems(RibbonGaleriaItens& colecao)
{
    for (const char* t : {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"})
        colecao.add(RibbonGaleriaItem::texto(QString::fromLatin1(t)));
}

QColor AjustarLuminosidade(const QColor& base, int p)
{
    if (p == 0) return base;
    const QColor hsl = base.toHsl();
    const double h = hsl.hslHueF();
    const double s = hsl.hslSaturationF();
    double l = hsl.lightnessF();
    // Positive p moves the lightness toward white and negative p moves it toward black: p = 50
    // with l = 0.2 gives 0.6, and p = -25 with l = 0.8 gives 0.6.
    l = p > 0 ? l + (1.0 - l) * p / 100.0 : l * (1.0 + p / 100.0);
    // Achromatic colours report hue -1, which is replaced by 0 before the colour is rebuilt.
    return QColor::fromHslF(h < 0 ? 0 : h, s, qBound(0.0, l, 1.0)).toRgb();
}

QString FormatThemeColorTip(const QString& nome, const QString& papel, int p)
{
    QString t;
    if (!nome.isEmpty()) t = nome + QStringLiteral(", ");
    t += papel;
    if (p != 0)
        t += QStringLiteral(", %1 %2%").arg(p > 0 ? QStringLiteral("Lighter") : QStringLiteral("Darker")).arg(qAbs(p));
    return t;
}

void AddThemeColorItems(RibbonGaleriaItens& colecao)
{
    for (int linha = 0; linha < 6; ++linha) {
        for (int coluna = 0; coluna < 10; ++coluna) {
            const CorBase& b = kCoresTema[coluna];
            // Columns 3 to 9 share the fourth percentage column, e.g. row 1, column 5 gives 80 and
            // row 1, column 0 gives -5.
            const int p = kPercentuais[linha][qMin(coluna, 3)];
            const QColor cor = AjustarLuminosidade(QColor(b.rgb), p);
            const bool topo = linha < 2;
            // folgaTopo is set for rows 0 and 1, folgaBase for rows 0 and 5.
            const bool base = linha == 0 || linha == 5;
            RibbonGaleriaItem i = RibbonGaleriaItem::corNomeada(
                cor, FormatThemeColorTip(QString::fromLatin1(b.nome), QString::fromLatin1(b.papel), p), topo, base);
            // Heights come to 17 for row 0, 15 for rows 1 and 5, and 13 for rows 2 to 4.
            i.tamanho = QSize(17, 13 + (topo ? 2 : 0) + (base ? 2 : 0));
            colecao.add(i);
        }
    }
}

void AddStandardColorItems(RibbonGaleriaItens& colecao)
{
    static const std::pair<const char*, QRgb> cores[] = {
        {"Dark Red", qRgb(192, 0, 0)},       {"Red", qRgb(255, 0, 0)},
        {"Orange", qRgb(255, 192, 0)},       {"Yellow", qRgb(255, 255, 0)},
        {"Light Green", qRgb(146, 208, 80)}, {"Green", qRgb(0, 176, 80)},
        {"Light Blue", qRgb(0, 176, 240)},   {"Blue", qRgb(0, 112, 192)},
        {"Dark Blue", qRgb(0, 32, 96)},      {"Purple", qRgb(112, 48, 160)},
    };
    for (const auto& [nome, rgb] : cores)
        colecao.add(RibbonGaleriaItem::corNomeada(QColor(rgb), QString::fromLatin1(nome), true, true));
}

void AddHighlightColorItems(RibbonGaleriaItens& colecao)
{
    struct Realce {
        int id;
        const char* texto;
        QRgb rgb;
    };
    static const Realce cores[] = {
        {9926, "Amarelo", qRgb(255, 255, 0)},
        {9927, "Verde claro", qRgb(0, 255, 0)},
        {9928, "Turquesa", qRgb(0, 255, 255)},
        {9924, "Cor de rosa", qRgb(255, 0, 255)},
        {9913, "Azul", qRgb(0, 0, 255)},
        {9916, "Vermelho", qRgb(255, 0, 0)},
        {9905, "Azul escuro", qRgb(0, 0, 128)},
        {9912, "Cerceta", qRgb(0, 128, 128)},
        {9911, "Verde", qRgb(0, 128, 0)},
        {9922, "Tolet", qRgb(128, 0, 128)},
        {9908, "Vermelho escuro", qRgb(128, 0, 0)},
        {9910, "Amarelo escuro", qRgb(128, 128, 0)},
        {9915, "Cinza-50%", qRgb(128, 128, 128)},
        {9931, "Cinza-25%", qRgb(192, 192, 192)},
        {9900, "Preto", qRgb(0, 0, 0)},
    };
    for (const Realce& r : cores)
        colecao.add(
            RibbonGaleriaItem::corComTexto(QColor(r.rgb), r.id, QString::fromUtf8(r.texto), colecao.itemSize()));
}

void RibbonGalerias::criar()
{
    // Only the font list is deferred; querying the families waits until the font gallery first
    // reads its items.
    fontes.setDeferredFill([](RibbonGaleriaItens& c) { AddFontFaceItems(c); });
    AddFontSizeItems(tamanhos);
    // The colour collection ends up as a label, 60 theme swatches (6 rows by 10), a label and 10
    // standard swatches, 72 items in all.
    cores.add(RibbonGaleriaItem::rotulo(QStringLiteral("Theme Colors")));
    AddThemeColorItems(cores);
    cores.add(RibbonGaleriaItem::rotulo(QStringLiteral("Standard Colors")));
    AddStandardColorItems(cores);
    AddHighlightColorItems(realce);
}

RibbonGaleriaItens* RibbonGalerias::porId(int id)
{
    // A linear search in this fixed order, so when ids repeat the first match wins; with no match
    // it returns nullptr.
    for (RibbonGaleriaItens* c : {&fontes, &tamanhos, &cores, &realce, &desfazer})
        if (c->id() == id) return c;
    return nullptr;
}

} // namespace kit
