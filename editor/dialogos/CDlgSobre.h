#pragma once

// "Sobre Montivel": the product's title and the version the program passes to the library.

#include "calculo/dialogos/CRotuloCor.h"

#include <QDialog>

class CDlgSobre : public QDialog {
    Q_OBJECT
public:
    explicit CDlgSobre(const QString& versao, QWidget* parent = nullptr);

private:
    CRotuloCor m_corTitulo;
    CRotuloCor m_corDescricao;
};
