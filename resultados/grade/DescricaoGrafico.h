#pragma once

// A chart as the sheets describe it, independent of the chart component that draws it: the chart members fill it
// while a sheet is built, the view renders it (Qt Charts) into a cached picture, and tests read it directly.

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <vector>

struct SerieGrafico {
    enum class Tipo {
        Coluna,
        Linha,
        Pizza
    };

    QString nome;
    Tipo tipo = Tipo::Linha;
    bool eixoSecundario = false; // plotted against the right-hand value axis
    // Columns and lines: x is the position on the horizontal axis (a month index, a class number); y the value.
    // Pie: one point per slice, in order, x the slice index; the slice names are the chart's categories.
    QList<QPointF> pontos;
};

struct DescricaoGrafico {
    QString titulo;
    std::vector<SerieGrafico> series;
    QStringList categorias; // pie slice names
    // Columns and lines: the horizontal axis runs over the positions from `origemX` to the last point's, named by
    // `rotulosX` in order (a class's range or centre) or, without them, by their numbers.
    int origemX = 0;
    QStringList rotulosX;
    bool rotulosDados = false; // values written on the slices
    bool legenda = true;

    int AdicionarSerie(const QString& nome, SerieGrafico::Tipo tipo, bool eixoSecundario = false)
    {
        series.push_back({nome, tipo, eixoSecundario, {}});
        return static_cast<int>(series.size()) - 1;
    }
    const SerieGrafico* Serie(const QString& nome) const
    {
        for (const SerieGrafico& s : series)
            if (s.nome == nome) return &s;
        return nullptr;
    }
};
