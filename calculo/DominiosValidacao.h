#pragma once
// Every stored figure of a study held to the domain of its kind (modelo/registros/LimitesCampos.h) before a
// calculation: a file may have been written by another program or an older version, and what no screen lets a user
// type must not reach a calculation that would report it as a success. The figures are named as the user finds them
// (stage, list, row, field) with the value and the range the field takes.

#include "modelo/registros/CProdutoRecord.h"
#include "modelo/registros/FraseRecusa.h"
#include "modelo/registros/LimitesCampos.h"

#include <string>
#include <vector>

struct CampoPropriedades;
struct InstantaneoModelo;
struct p_TaxaDesconto;
struct p_Propriedades;

// Where the user finds a row of a list: "Produtos da etapa 2, linha 3" (etapa from 1, 0 for a list of the whole
// study; linha from 0).
std::string LugarLista(const char* lista, int etapa, std::size_t linha);
// Where the user finds a development-data field: the page's title, with the stage or the loan of a per-stage or
// per-loan field (elemento from 0; -1 for a field of the whole study).
std::string LugarPropriedades(const CampoPropriedades& campo, int elemento);

struct FiguraRecusada {
    std::string lugar;    // where the user finds it: "Itens no CUB da etapa 2, linha 3", "Taxas e Impostos"
    std::string campo;    // the field's caption or the column's title, as shown
    bool coluna = false;  // a list's column (the message says "da coluna") rather than a field
    double valor = 0.0;   // as stored
    DominioCampo dominio; // the kind's domain
    std::string nota;     // why the study needs the figure in this domain, said after the range; may be empty
};

// Every figure of the snapshot outside its kind's domain (CUB per stage, the stage lists but the products, the two
// schedule lists, taxes, discount-rate inputs), in stage and row order; stages beyond the snapshot's count are not
// looked at.
std::vector<FiguraRecusada> FigurasRecusadasInstantaneo(const InstantaneoModelo& modelo);
// The discount-rate inputs outside their kinds that a calculation at the record's method reads, as the snapshot's
// check names them: a method chosen after that check is held to the same rule where the rate is read.
std::vector<FiguraRecusada> FigurasRecusadasTaxaDesconto(const p_TaxaDesconto& taxa);
// A product's figures outside their columns' domains (etapa from 1, linha from 0).
std::vector<FiguraRecusada> FigurasRecusadasProduto(const CProdutoRecord& produto, int etapa, std::size_t linha);

// The development data's figures outside their fields' domains, named by the page and the field as the data pages
// show them (and the stage or loan of a per-stage or per-loan field).
std::vector<FiguraRecusada> FigurasRecusadasPropriedades(const p_Propriedades& propriedades);

// The message naming the first figure and, when there are more, how many more (UTF-8, Portuguese).
std::string MensagemFigurasRecusadas(const std::vector<FiguraRecusada>& figuras);

// A figure of a message, the Brazilian way and without the C locale (which the UI may have switched): "-5",
// "1.234,5", "não é um número", "infinito"; trailing zeros of the decimals dropped.
std::string TextoNumeroValidacao(double v, int decimais = 2);
// The way the checks write the numbers of the refusal sentence (modelo/registros/FraseRecusa.h): TextoNumeroValidacao.
const EscritaNumero& EscritaValidacao();
// A stored value as the field shows it ("250 %" for a share of 2,5), in the checks' numbers; a whole number the
// engine brought back into the int range says so ("2.147.483.647 ou mais").
std::string TextoValorExibido(double armazenado, const DominioCampo& dominio);
