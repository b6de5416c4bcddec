#pragma once

// First page of the new-model wizard: who made the model, its name, the study and works-reference dates, the kind
// of study and complementary information. The page keeps what the user entered until the wizard finishes; nothing
// reaches the caller's record before that.

#include "modelo/registros/p_Propriedades.h"

#include <QDate>
#include <QWizardPage>

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

class CNovoModelo : public QWizardPage {
    Q_OBJECT
public:
    static constexpr int kLimiteTexto = 50;
    static constexpr int kLimiteInformacoes = 200;

    // Mode 2 shows the record's texts, dates and kind; the other modes start empty, dated `hoje`.
    CNovoModelo(int modo, const p_Propriedades& registro, const QDate& hoje, QWidget* pai = nullptr);

    QString Autor() const;
    QString NomeModelo() const;
    QString Informacoes() const;
    QDate DataEstudo() const;
    QDate DataTrabalho() const;
    // Whether the user changed the date (an unchanged date keeps the stored serial, even one no picker can show).
    bool DataEstudoAlterada() const { return m_dataEstudoAlterada; }
    bool DataTrabalhoAlterada() const { return m_dataTrabalhoAlterada; }
    // The kind of the selected radio: 1 involutive, 2 feasibility, 3 land value for a swap; with none selected (a
    // stored kind outside the three), the stored kind.
    int TipoEstudo() const;

private:
    QLineEdit* m_autor;
    QLineEdit* m_nome;
    QDateEdit* m_dataEstudo;
    QDateEdit* m_dataTrabalho;
    QRadioButton* m_involutivo;
    QRadioButton* m_viabilidade;
    QRadioButton* m_permuta;
    int m_tipoArmazenado = 0;
    QPlainTextEdit* m_informacoes;
    bool m_dataEstudoAlterada = false;
    bool m_dataTrabalhoAlterada = false;
};
