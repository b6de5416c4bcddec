#pragma once

// Checks shared by the kit's and the program's ribbon tests: what a narrow window shows of the tab row and of a
// page never overlaps, and no group is squeezed below the width it lays out in.

#include "plataforma/kit/fita/RibbonBar.h"
#include "plataforma/kit/fita/RibbonGroup.h"
#include "plataforma/kit/fita/RibbonScrollStrip.h"

#include <QAbstractButton>
#include <QRect>
#include <QStringList>
#include <QToolButton>
#include <utility>
#include <vector>

namespace sobreposicao {

using Pecas = std::vector<std::pair<QString, QRect>>;

inline QRect NaFita(kit::RibbonBar* fita, QWidget* w) { return QRect(w->mapTo(fita, QPoint(0, 0)), w->size()); }

// The tab row's pieces as shown: the application button, the tabs (clipped by their strip) and the row's controls.
inline Pecas PecasDaLinhaDeAbas(kit::RibbonBar* fita)
{
    Pecas pecas;
    if (fita->applicationButton())
        pecas.emplace_back(QStringLiteral("aplicação"), NaFita(fita, fita->applicationButton()));
    const QRect faixa = NaFita(fita, fita->tabStrip());
    for (int i = 0; i < fita->tabCount(); ++i) {
        const QRect r = NaFita(fita, fita->tabButton(i)) & faixa;
        if (!r.isEmpty()) pecas.emplace_back(fita->tabButton(i)->objectName(), r);
    }
    for (QWidget* w : fita->findChildren<QWidget*>()) {
        if (!w->objectName().startsWith(QLatin1String("ribbonTabRow_")) || !w->isVisibleTo(fita)) continue;
        pecas.emplace_back(w->objectName(), NaFita(fita, w));
    }
    return pecas;
}

// The groups of the page `aba` as shown, clipped by the page's strip.
inline Pecas GruposDaPagina(kit::RibbonBar* fita, int aba)
{
    Pecas pecas;
    const QRect faixa = NaFita(fita, fita->pageStrip(aba));
    for (kit::RibbonGroup* g : fita->groups(aba)) {
        const QRect r = NaFita(fita, g) & faixa;
        if (!r.isEmpty()) pecas.emplace_back(g->objectName(), r);
    }
    return pecas;
}

// "a x b" for every two pieces that overlap, and "a fora" for a piece past the ribbon's right edge.
inline QStringList Sobreposicoes(kit::RibbonBar* fita, const Pecas& pecas)
{
    QStringList erros;
    for (std::size_t i = 0; i < pecas.size(); ++i) {
        if (pecas[i].second.right() >= fita->width()) erros << pecas[i].first + QStringLiteral(" fora");
        for (std::size_t j = i + 1; j < pecas.size(); ++j)
            if (pecas[i].second.intersects(pecas[j].second))
                erros << pecas[i].first + QStringLiteral(" x ") + pecas[j].first;
    }
    return erros;
}

// Groups given less width than they lay out in (collapsed or whole).
inline QStringList GruposEspremidos(kit::RibbonBar* fita, int aba)
{
    QStringList erros;
    for (kit::RibbonGroup* g : fita->groups(aba)) {
        const int precisa = g->isCollapsed() ? g->collapsedWidth() : g->expandedWidth();
        if (g->width() < precisa) erros << QStringLiteral("%1 %2<%3").arg(g->objectName()).arg(g->width()).arg(precisa);
    }
    return erros;
}

} // namespace sobreposicao
