#pragma once

// The item collections behind the ribbon's drop-down galleries: font faces, font sizes, font colours (theme
// swatches in shades, standard colours), highlight colours and the undo list. A collection may be filled later, on
// its first use (the font faces: enumerating the installed families is not free and most runs never open the list).

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace kit {

struct RibbonGaleriaItem {
    enum class Tipo {
        Rotulo,
        Texto,
        FonteFace,
        Cor
    };

    Tipo tipo = Tipo::Texto;
    int id = 0; // colours: the colour as 0x00BBGGRR
    QString legenda;
    QString dica;
    QColor cor;
    QString familia; // font faces
    bool folgaTopo = false;
    bool folgaBase = false;
    QSize tamanho;   // width 0: the item takes a whole row
    int idTexto = 0; // colours whose tip comes from a string number

    // A header row ("Theme Colors").
    static RibbonGaleriaItem rotulo(const QString& texto);
    static RibbonGaleriaItem texto(const QString& texto);
    static RibbonGaleriaItem fonte(const QString& familia);
    // A swatch named by a string number: tip only, both gaps, the collection's item size.
    static RibbonGaleriaItem corComTexto(const QColor& cor, int idTexto, const QString& dica, const QSize& tamanho);
    // A named swatch: caption and tip the name, 17 wide, 17 high less 2 for each gap that is off.
    static RibbonGaleriaItem corNomeada(const QColor& cor, const QString& nome, bool folgaTopo, bool folgaBase);
};

class RibbonGaleriaItens {
public:
    RibbonGaleriaItens(int id, QSize tamanhoItem) : m_id(id), m_tamanho(tamanhoItem) {}

    int id() const { return m_id; }
    QSize itemSize() const { return m_tamanho; }

    void add(const RibbonGaleriaItem& item) { m_itens.push_back(item); }
    void insert(int posicao, const RibbonGaleriaItem& item);
    void clear() { m_itens.clear(); }

    // The items, filling the collection first if its filling was deferred.
    const std::vector<RibbonGaleriaItem>& itens();
    int count() { return static_cast<int>(itens().size()); }

    // Defers the filling to the first call of itens() (or of fillNow()).
    void setDeferredFill(std::function<void(RibbonGaleriaItens&)> preencher);
    bool isFilled() const { return !m_preencher; }
    void fillNow();

private:
    int m_id;
    QSize m_tamanho;
    std::vector<RibbonGaleriaItem> m_itens;
    std::function<void(RibbonGaleriaItens&)> m_preencher;
};

// Collection numbers and item sizes.
inline constexpr int kGaleriaFontes = 12012;
inline constexpr int kGaleriaTamanhos = 12014;
inline constexpr int kGaleriaCores = 12028;
inline constexpr int kGaleriaRealce = 779;
inline constexpr int kGaleriaDesfazer = 57643;

// Labels, then every family under "All Fonts"; "Arial" and "Tahoma" are also put first, under "Recently Used
// Fonts" (of the two, the one met later stands first).
void AddFontFaceItems(RibbonGaleriaItens& colecao, const QStringList& familias);
// The same over the installed families, read once per process.
void AddFontFaceItems(RibbonGaleriaItens& colecao);
void AddFontSizeItems(RibbonGaleriaItens& colecao);
void AddThemeColorItems(RibbonGaleriaItens& colecao);
void AddStandardColorItems(RibbonGaleriaItens& colecao);
void AddHighlightColorItems(RibbonGaleriaItens& colecao);
QString FormatThemeColorTip(const QString& nome, const QString& papel, int percentual);
// A base colour lightened (p > 0) or darkened (p < 0) by p percent of its HSL lightness.
QColor AjustarLuminosidade(const QColor& base, int percentual);

// The collections a ribbon's font group and quick access bar show, made once and kept by their owner.
struct RibbonGalerias {
    RibbonGaleriaItens fontes{kGaleriaFontes, {0, 26}};
    RibbonGaleriaItens tamanhos{kGaleriaTamanhos, {0, 17}};
    RibbonGaleriaItens cores{kGaleriaCores, {17, 17}};
    RibbonGaleriaItens realce{kGaleriaRealce, {30, 30}};
    RibbonGaleriaItens desfazer{kGaleriaDesfazer, {0, 21}};

    // Fills every collection; the font faces wait for their first drop-down.
    void criar();
    // The collection numbered `id`; null for a number none of them has.
    RibbonGaleriaItens* porId(int id);
};

} // namespace kit
