#pragma once

// The numeric fields of a page as a table of descriptors: object name, caption, format and the record field they
// edit. One object creates the edits, loads them from the record and writes them back, so a page only lays them
// out and adds what is particular to it.
//
//     constexpr DescritorCampo kCampos[] = {
//         CampoValor("editArea", "Área do terreno (m²)", 10, 2, &p_Propriedades::AreaTerreno),
//         CampoPercentual("editSinal", "% Pagamento no Sinal", 3, 4, &p_Propriedades::PercentualSinalTerreno),
//         CampoMes("editInicio", "Início (mês)", &p_Propriedades::InicioPagamentoTerreno),
//         CampoTaxaMensalAnual("editJuros", "Na amortização (nominal)", &p_Propriedades::JurosAmortizacaoTerreno),
//     };
//     m_campos = new CCamposPagina(kCampos, this);
//     grade->addWidget(m_campos->Campo("editArea"), 0, 1);
//
// Writing is all or nothing: every field is checked first (whole-number ranges, rates), and a refusal writes none.

#include "editor/paginas/CCampoInteiro.h"
#include "modelo/registros/p_Propriedades.h"

#include <QObject>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

namespace kit {
class NumericEdit;
}
namespace quadro {
class IMessageService;
}
class CCampoTaxa;
class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

enum class FormatoCampo {
    Valor,           // as stored
    Percentual,      // a fraction, shown × 100
    Inteiro,         // a whole number in a range
    TaxaMensalAnual, // a monthly rate, shown as the annual percentage
};

// Per-stage (per-loan) fields reach their element through an accessor: PorElemento<&p_Propriedades::X> for a
// vector, PorElementoDe<&p_Propriedades::X, i> for vector i of an array of vectors.
using AcessoReal = double& (*)(p_Propriedades&, std::size_t elemento);
using AcessoInteiro = int& (*)(p_Propriedades&, std::size_t elemento);

template <auto Campo>
auto& PorElemento(p_Propriedades& p, std::size_t elemento)
{
    return (p.*Campo).at(elemento);
}
template <auto Campo, std::size_t Indice>
auto& PorElementoDe(p_Propriedades& p, std::size_t elemento)
{
    return (p.*Campo)[Indice].at(elemento);
}

struct DescritorCampo {
    const char* nome;
    const char* rotulo;
    FormatoCampo formato;
    int inteiros;
    int decimais;
    double p_Propriedades::*real;
    int p_Propriedades::*inteiro;
    int minimo;
    int maximo;
    AcessoReal realElemento = nullptr;
    AcessoInteiro inteiroElemento = nullptr;
};

constexpr DescritorCampo CampoValor(const char* nome, const char* rotulo, int inteiros, int decimais,
                                    double p_Propriedades::*campo)
{
    return {nome, rotulo, FormatoCampo::Valor, inteiros, decimais, campo, nullptr, 0, 0};
}
constexpr DescritorCampo CampoPercentual(const char* nome, const char* rotulo, int inteiros, int decimais,
                                         double p_Propriedades::*campo)
{
    return {nome, rotulo, FormatoCampo::Percentual, inteiros, decimais, campo, nullptr, 0, 0};
}
// `inteiros`: the digits the field takes (the range still decides what is stored).
constexpr DescritorCampo CampoInteiro(const char* nome, const char* rotulo, int p_Propriedades::*campo, int minimo,
                                      int maximo, int inteiros = 5)
{
    return {nome, rotulo, FormatoCampo::Inteiro, inteiros, 0, nullptr, campo, minimo, maximo};
}
// A month index from the study start.
constexpr DescritorCampo CampoMes(const char* nome, const char* rotulo, int p_Propriedades::*campo, int inteiros = 5)
{
    return CampoInteiro(nome, rotulo, campo, 0, CCampoInteiro::kMesMaximo, inteiros);
}
// A number of instalments (months).
constexpr DescritorCampo CampoParcelas(const char* nome, const char* rotulo, int p_Propriedades::*campo)
{
    return CampoInteiro(nome, rotulo, campo, 1, CCampoInteiro::kMesMaximo);
}
constexpr DescritorCampo CampoTaxaMensalAnual(const char* nome, const char* rotulo, double p_Propriedades::*campo)
{
    return {nome, rotulo, FormatoCampo::TaxaMensalAnual, 3, 4, campo, nullptr, 0, 0};
}

// The same kinds for an element of a per-stage (per-loan) field.
constexpr DescritorCampo CampoValor(const char* nome, const char* rotulo, int inteiros, int decimais, AcessoReal campo)
{
    return {nome, rotulo, FormatoCampo::Valor, inteiros, decimais, nullptr, nullptr, 0, 0, campo, nullptr};
}
constexpr DescritorCampo CampoPercentual(const char* nome, const char* rotulo, int inteiros, int decimais,
                                         AcessoReal campo)
{
    return {nome, rotulo, FormatoCampo::Percentual, inteiros, decimais, nullptr, nullptr, 0, 0, campo, nullptr};
}
constexpr DescritorCampo CampoInteiro(const char* nome, const char* rotulo, AcessoInteiro campo, int minimo, int maximo,
                                      int inteiros = 5)
{
    return {nome, rotulo, FormatoCampo::Inteiro, inteiros, 0, nullptr, nullptr, minimo, maximo, nullptr, campo};
}
constexpr DescritorCampo CampoMes(const char* nome, const char* rotulo, AcessoInteiro campo, int inteiros = 5)
{
    return CampoInteiro(nome, rotulo, campo, 0, CCampoInteiro::kMesMaximo, inteiros);
}
constexpr DescritorCampo CampoTaxaMensalAnual(const char* nome, const char* rotulo, AcessoReal campo)
{
    return {nome, rotulo, FormatoCampo::TaxaMensalAnual, 3, 4, nullptr, nullptr, 0, 0, campo, nullptr};
}

class CCamposPagina : public QObject {
    Q_OBJECT
public:
    // `mensagens`: where the whole-number fields say they refuse a negative number (none: they do not check).
    CCamposPagina(std::span<const DescritorCampo> descritores, QWidget* pai,
                  quadro::IMessageService* mensagens = nullptr);

    // The field's widget (created with the object); null for an unknown name.
    QWidget* Campo(const char* nome) const;
    kit::NumericEdit* Edit(const char* nome) const;
    CCampoInteiro* Inteiro(const char* nome) const;
    // A new label with the field's caption, buddy of the field.
    QLabel* NovoRotulo(const char* nome, QWidget* pai) const;
    // One row per field from `linha` on: caption in column 0, field in column 1. Returns the next free row.
    int AdicionarLinhas(QGridLayout* grade, int linha, std::initializer_list<const char*> nomes, QWidget* pai) const;
    // A group of paired fields (an amount and its share, say): a heading over each column, one row per pair with
    // the first field's caption.
    QGroupBox* NovoGrupoPares(const QString& titulo, const QString& colunaA, const QString& colunaB,
                              std::span<const std::array<const char*, 2>> pares, QWidget* pai) const;
    // The read-only "Demais" share of a credit's instalments: what is left of 100 % after the named fields.
    static kit::NumericEdit* NovoEditDemais(QWidget* pai);
    // The group of a credit's instalments: a heading over each of the named share fields, then "Demais".
    QGroupBox* NovoGrupoParcelas(const QString& titulo, std::span<const char* const> nomes, kit::NumericEdit* demais,
                                 QWidget* pai) const;
    std::span<const DescritorCampo> Descritores() const { return m_descritores; }
    // What is left of 100 % after the shares of the named percent fields, in percent points, each share taken as
    // shown (4 decimals) so that the remainder the page shows and the one it stores agree to the last digit.
    double PercentualRestante(std::span<const char* const> nomes) const;
    double PercentualRestante(std::initializer_list<const char*> nomes) const
    {
        return PercentualRestante(std::span<const char* const>(nomes.begin(), nomes.size()));
    }

    // `elemento`: the stage (loan) that per-element fields show and write; scalar fields ignore it.
    void Carregar(const p_Propriedades& registro, int elemento = -1);
    // False, writing nothing, when a field refuses its value (it said why).
    bool Gravar(p_Propriedades& registro, quadro::IMessageService& mensagens, int elemento = -1) const;

signals:
    // The user changed one of the fields.
    void editado();

private:
    struct Entrada {
        const DescritorCampo* descritor;
        kit::NumericEdit* edit = nullptr;
        CCampoInteiro* inteiro = nullptr;
        CCampoTaxa* taxa = nullptr;
    };
    const Entrada* Achar(const char* nome) const;

    std::span<const DescritorCampo> m_descritores;
    std::vector<Entrada> m_campos;
};
