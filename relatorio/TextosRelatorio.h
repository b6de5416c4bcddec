#pragma once

// The report's own texts (UTF-8), in one place: the study-kind and regime wordings the report prints and the
// messages an export that cannot start gives.

inline constexpr const char* kArquivoModeloExcelInvolutivo = "montivel_REL_A.formx";
inline constexpr const char* kArquivoModeloPdfInvolutivo = "montivel_REL_C.formx";
inline constexpr const char* kArquivoModeloExcelViabilidade = "montivel_REL_B.formx";
inline constexpr const char* kArquivoModeloPdfViabilidade = "montivel_REL_D.formx";

// Study kinds as the PDF summary names them (1, 2, 3).
inline constexpr const char* kTipoEstudoResumo[] = {
    "Método Involutivo",
    "Estudo de Viabilidade",
    "Estudo de Viabilidade para identificação do valor do terreno para permuta",
};

// Tax regimes as the report's shared preparation names them (0-3).
inline constexpr const char* kRegimeRelatorio[] = {
    "Menor imposto - Somatório de IRPJ, CSLL, PIS e COFINS",
    "RET",
    "Lucro Presumido",
    "Lucro Real",
};

inline constexpr const char* kMsgModeloRelatorioAusente = "O modelo de relatório não foi encontrado: ";
inline constexpr const char* kMsgModeloRelatorioDanificado = "O modelo de relatório está danificado: ";
inline constexpr const char* kMsgEtapasRelatorio =
    "O número de etapas do modelo está fora do intervalo de 1 a 10; o relatório não pode ser gerado.";
inline constexpr const char* kMsgDadosRelatorio = "Não foi possível ler os dados do modelo para o relatório.";

// Cover of the Excel report (C2 to C7).
inline constexpr const char* kCapaEmpresa = "Kembar Ltda";
inline constexpr const char* kCapaInvolutivo = "Avaliação pelo Método Involutivo";
inline constexpr const char* kCapaViabilidade = "Estudo de Viabilidade";
inline constexpr const char* kCapaVersaoRelatorio = "versão 1";
inline constexpr const char* kCapaVersaoPrograma = "Montivel Windows - Versão 2";
inline constexpr const char* kCapaPrograma = "Montivel";

// Study kinds as the identification worksheet names them (1, 2, anything else).
inline constexpr const char* kTipoEstudoIdentificacao[] = {
    "Método Involutivo",
    "Estudos de Viabilidade",
    "Estudos de Viabilidade - Valor do terreno para permuta",
};

// Price choices of a stage's products (0-3).
inline constexpr const char* kEscolhaPreco[] = {"Mínimo", "Médio", "Máximo", "Arbitrado"};
inline constexpr const char* kNomeCubPadrao = "Custo Unitário Básico";
inline constexpr const char* kEtapaRelatorio = "Etapa ";

inline constexpr const char* kSim = "Sim";
inline constexpr const char* kNao = "Não";
// Who bears a brokerage cost (0 the buyer, 1 the developer).
inline constexpr const char* kOnusCorretagem[] = {"Comprador", "Incorporador"};
inline constexpr const char* kTraco = "-";

// Tax regimes as the tax worksheet names them (0-3), after its prefix.
inline constexpr const char* kPrefixoRegimeTributos = "REGIME DE TRIBUTAÇÃO: ";
inline constexpr const char* kRegimeTributos[] = {
    "Menor imposto - Somatório de IRPJ, CSLL, PIS e COFINS",
    "SPE",
    "Lucro Presumido",
    "Lucro Real",
};
// Where the ISSQN is paid (0, 1); any other code shows one space.
inline constexpr const char* kFormaIssqn[] = {"No orçamento das Obras", "Fora do orçamento das Obras"};
inline constexpr const char* kFormaIssqnOutra = " ";

// Discount-rate methods as the discount-rate worksheet names them (0-7). Any other code is still named "Arbitrada",
// as the worksheet always has, but its rate is not the arbitrated one: `TaxaUtilizada` gives 0 for a method it
// does not know, and that 0 is what the worksheet's rate cell shows.
inline constexpr const char* kMetodoTaxaRelatorio[] = {
    "Justificada", "Arbitrada", "TMA", "CAPM", "CAPM/WACC", "TDAR", "CAPM/TDAR", "TDI",
};
inline constexpr const char* kMetodoTaxaRelatorioOutro = "Arbitrada";

// What a Monte Carlo variable on the items outside the CUB takes (its value choice, 0-1), as the variable editor
// offers it.
inline constexpr const char* kEscolhaValorForaCUB[] = {"% do Subtotal p/ CBU", "Gasto Total($)"};

// The Monte Carlo worksheet: the result column's heading and each scatter chart's title ("<variable> x VPL").
inline constexpr const char* kTituloResultadoMC = "Investimento Inicial";
inline constexpr const char* kSufixoGraficoMC = " x VPL";
