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
// Each field takes what its record field's domain allows (CamposPropriedades): a figure outside it is refused as soon
// as the user leaves the field, with the figure, the caption and the range, and the figure shown before comes back.
// Writing is all or nothing: every edited field is checked first, and a refusal writes none. A figure loaded from the
// record and left alone is written back as it was, whatever it is: an old file keeps what it holds until the user
// changes it (the check before a calculation names it).

#include "editor/paginas/CCampoInteiro.h"
#include "editor/paginas/FaixaCampo.h"
#include "modelo/registros/p_Propriedades.h"

#include <QObject>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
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
    AcessoReal realElemento = nullptr;
    AcessoInteiro inteiroElemento = nullptr;
};

// What a field may hold is not given here: it is the domain the development data's cell map gives the record field
// (CamposPropriedades), cut to the digits the field shows.
constexpr DescritorCampo CampoValor(const char* nome, const char* rotulo, int inteiros, int decimais,
                                    double p_Propriedades::*campo)
{
    return {nome, rotulo, FormatoCampo::Valor, inteiros, decimais, campo, nullptr};
}
constexpr DescritorCampo CampoPercentual(const char* nome, const char* rotulo, int inteiros, int decimais,
                                         double p_Propriedades::*campo)
{
    return {nome, rotulo, FormatoCampo::Percentual, inteiros, decimais, campo, nullptr};
}
// A whole number: a month, a term, a count of instalments. `inteiros`: the digits the field takes.
constexpr DescritorCampo CampoInteiro(const char* nome, const char* rotulo, int p_Propriedades::*campo,
                                      int inteiros = 5)
{
    return {nome, rotulo, FormatoCampo::Inteiro, inteiros, 0, nullptr, campo};
}
constexpr DescritorCampo CampoMes(const char* nome, const char* rotulo, int p_Propriedades::*campo, int inteiros = 5)
{
    return CampoInteiro(nome, rotulo, campo, inteiros);
}
constexpr DescritorCampo CampoParcelas(const char* nome, const char* rotulo, int p_Propriedades::*campo)
{
    return CampoInteiro(nome, rotulo, campo);
}
constexpr DescritorCampo CampoTaxaMensalAnual(const char* nome, const char* rotulo, double p_Propriedades::*campo)
{
    return {nome, rotulo, FormatoCampo::TaxaMensalAnual, 3, 4, campo, nullptr};
}

// The same kinds for an element of a per-stage (per-loan) field.
constexpr DescritorCampo CampoValor(const char* nome, const char* rotulo, int inteiros, int decimais, AcessoReal campo)
{
    return {nome, rotulo, FormatoCampo::Valor, inteiros, decimais, nullptr, nullptr, campo, nullptr};
}
constexpr DescritorCampo CampoPercentual(const char* nome, const char* rotulo, int inteiros, int decimais,
                                         AcessoReal campo)
{
    return {nome, rotulo, FormatoCampo::Percentual, inteiros, decimais, nullptr, nullptr, campo, nullptr};
}
constexpr DescritorCampo CampoInteiro(const char* nome, const char* rotulo, AcessoInteiro campo, int inteiros = 5)
{
    return {nome, rotulo, FormatoCampo::Inteiro, inteiros, 0, nullptr, nullptr, nullptr, campo};
}
constexpr DescritorCampo CampoMes(const char* nome, const char* rotulo, AcessoInteiro campo, int inteiros = 5)
{
    return CampoInteiro(nome, rotulo, campo, inteiros);
}
constexpr DescritorCampo CampoTaxaMensalAnual(const char* nome, const char* rotulo, AcessoReal campo)
{
    return {nome, rotulo, FormatoCampo::TaxaMensalAnual, 3, 4, nullptr, nullptr, campo, nullptr};
}

class CCamposPagina : public QObject {
    Q_OBJECT
public:
    // `mensagens`: where a field refuses what the user typed as soon as they leave it (none: only the save checks).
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
    // What the named field takes, as it shows it.
    const FaixaCampo& Faixa(const char* nome) const;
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
        FaixaCampo faixa;
        kit::NumericEdit* edit = nullptr;
        CCampoInteiro* inteiro = nullptr;
        CCampoTaxa* taxa = nullptr;
        double carregado = 0; // what the last load showed
        double aceito = 0;    // the last figure shown that was not refused
    };
    const Entrada* Achar(const char* nome) const;
    // The refusal of what the field shows, or nothing when it takes it.
    std::optional<QString> Recusa(const Entrada& c) const;
    void AoSairDoCampo(Entrada& c);
    // The last figure the field took, shown again after a refusal.
    static void Restaurar(const Entrada& c);

    std::span<const DescritorCampo> m_descritores;
    std::vector<Entrada> m_campos;
    quadro::IMessageService* m_mensagens;
};
