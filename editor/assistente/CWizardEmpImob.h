#pragma once

// The new-model wizard: the study's identification on the first page, the development's on the second, with
// pictures we paint ourselves (a skyline at the side of the first page, a small building in the header of the
// second). The wizard only collects: the caller's record is written by Gravar, after everything else succeeded.

#include "modelo/registros/p_Propriedades.h"

#include <QDate>
#include <QWizard>

class CNovoEstudoEmpImob;
class CNovoModelo;
namespace quadro {
class IMessageService;
}

class CWizardEmpImob : public QWizard {
    Q_OBJECT
public:
    CWizardEmpImob(int modo, const p_Propriedades& registro, const QDate& hoje, quadro::IMessageService& mensagens,
                   QWidget* pai = nullptr);

    CNovoModelo* Pagina1() const { return m_pagina1; }
    CNovoEstudoEmpImob* Pagina2() const { return m_pagina2; }

    // Writes the answers into the record: the texts into the output slots that are still null (an empty text only
    // where the user emptied one the model had), the header, and the modified flags of both.
    void Gravar(p_Propriedades& registro) const;

    // The painted pictures.
    static QPixmap ImagemLateral();
    static QPixmap ImagemCabecalho();

private:
    int m_modo;
    CNovoModelo* m_pagina1;
    CNovoEstudoEmpImob* m_pagina2;
};
