#pragma once

// The banner across the top of the development-data window: our own painting in the wizard's look (the program's
// name over a sky that lightens to the right, a skyline along the right side on its plot of land). It is painted at
// the width it is given, so it stretches with the window without distorting.

#include <QWidget>

class CBannerEmpreendimento : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAltura = 56;

    explicit CBannerEmpreendimento(QWidget* pai = nullptr);

    QSize sizeHint() const override { return {480, kAltura}; }
    QSize minimumSizeHint() const override { return {120, kAltura}; }

    // The picture at a given size (what paintEvent draws).
    static QPixmap Imagem(const QSize& tamanho);

protected:
    void paintEvent(QPaintEvent* evento) override;
};
