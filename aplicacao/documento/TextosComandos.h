/*
 * Holds the user-facing texts of the document's editing, export, calculation and Monte Carlo
 * commands as UTF-8 C-string constants. Some texts carry numbered placeholders (%1, %2) that the
 * caller fills in. Others embed \n to break a message box text over lines.
 */
#pragma once

// The texts of the document's editing, export, calculation and Monte Carlo commands (UTF-8), in one place.

inline constexpr const char* kMsgEtapasForaDoIntervalo =
    "O número de etapas do modelo (%1) está fora do intervalo de 1 a 10. \nCorrija o número de etapas nas "
    "Propriedades do modelo.";
// Shown when writing edited data back to the model fails. The text tells the user that nothing at
// all was written.
inline constexpr const char* kMsgFalhaGravarDados =
    "Não foi possível gravar os dados alterados no modelo. Nenhuma alteração foi gravada.";

// Export.
inline constexpr const char* kTituloExportar = "Exportar";
// Leading text for an export file name; it ends in a space-hyphen-space separator.
inline constexpr const char* kPrefixoNomeExportacao = "Modelo - ";
// Each filter is a label followed by a parenthesised wildcard, the form Qt file dialogs read to
// offer and match an extension.
inline constexpr const char* kFiltroExcel = "Microsoft Excel 2007-2010 (*.xlsx)";
inline constexpr const char* kFiltroExcelXls = "Microsoft Excel 97-2003 (*.xls)";
inline constexpr const char* kFiltroPdf = "PDF (*.pdf)";
// Rejects an export under the same name; the embedded \n puts the reason on its own line.
inline constexpr const char* kMsgMesmoNome =
    "Nome de arquivo inválido. \nVocê não pode salvar o arquivo com o mesmo nome !";
// Tells the user the older spreadsheet format needs an external converter that is not installed,
// and asks for a name ending in .xlsx instead.
inline constexpr const char* kMsgXlsIndisponivel =
    "O formato Microsoft Excel 97-2003 (.xls) precisa do LibreOffice, que não está instalado neste computador. "
    "\nEscolha um nome terminado em .xlsx.";
// This and the next text separate two file-creation failures: access denied and a folder that does
// not exist.
inline constexpr const char* kMsgArquivoAcessoNegado = "Não foi possível criar o arquivo. Acesso negado!";
inline constexpr const char* kMsgArquivoPastaInexistente = "Não foi possível criar o arquivo. A pasta não existe!";
// %1 takes the output path and %2 the failure detail, each on its own line. The text states that
// the existing file and the model were left untouched.
inline constexpr const char* kMsgFalhaExportar =
    "Não foi possível exportar o relatório para\n%1\n%2\nO arquivo existente e o modelo não foram alterados.";
// Progress texts for the .xls conversion; %1 in the second one takes the file.
inline constexpr const char* kProgressoXls = "Convertendo o relatório para .xls pelo LibreOffice...";
inline constexpr const char* kProgressoXlsArquivo = "Arquivo: %1";

// Calculation.
inline constexpr const char* kMsgFalhaLerDadosCalculo =
    "Não foi possível ler os dados do modelo para o cálculo. Verifique o número de etapas e as taxas do modelo.";
// %1 takes the reason the IRR failed. The text says the present values were still written and that
// the IRR shows as an error.
inline constexpr const char* kMsgTirNaoCalculada =
    "Os valores presentes foram gravados, mas a TIR do fluxo de caixa não pôde ser calculada (%1). Ela aparece "
    "como erro nos resultados.";
// Window titles of the two TDAR calculations, plain and CAPM.
inline constexpr const char* kTituloTdar = "Calcular Taxa de Desconto ajustada ao Risco - TDAR";
inline constexpr const char* kTituloTdarCapm = "Calcular Taxa de Desconto ajustada ao Risco - TDAR/CAPM";
// Shown when the stored scenario results cannot be read back for a calculation.
inline constexpr const char* kMsgFalhaLerResultadosMC =
    "Não foi possível ler os resultados da Simulação de Monte Carlo.";

// Monte Carlo.
inline constexpr const char* kMsgSemVariaveisMC = "Não existem variáveis definidas para a simulação de Monte Carlo.";
// The next two texts separate "no variable enabled" from "no variable defined" and "no samples
// generated".
inline constexpr const char* kMsgSemVariaveisHabilitadasMC =
    "Não existem variáveis habilitadas para a simulação de Monte Carlo.";
inline constexpr const char* kMsgSemAmostrasMC = "Não existem variáveis geradas para a simulação de Monte Carlo.";
// Both this text and the next ask for two or more variables, the minimum these operations need.
inline constexpr const char* kMsgFalhaLerVariaveisMC =
    "Não foi possível ler as variáveis de Monte Carlo. Defina duas ou mais variáveis para esta análise.";
inline constexpr const char* kMsgPoucasVariaveisMC =
    "Não existem variáveis suficientes para esta operação. Defina duas ou mais variáveis para a Simulação de Monte "
    "Carlo.";
// A yes/no question about saving edited variables.
inline constexpr const char* kPerguntaSalvarAmostrasMC = "Deseja salvar as alterações nas variáveis?";
inline constexpr const char* kMsgFalhaGravarVariaveisMC = "Não foi possível gravar as variáveis de Monte Carlo.";
// %1 takes the number of variables whose generated samples could not be written. The text asks for
// the samples to be generated again before the simulation runs.
inline constexpr const char* kMsgFalhaGravarAmostrasMC =
    "Não foi possível gravar as amostras geradas de %1 variável(is) de Monte Carlo. Gere as variáveis novamente "
    "antes da simulação.";
// The text says no result was written, so a failed write leaves the model without partial scenario
// results.
inline constexpr const char* kMsgFalhaGravarResultadosMC =
    "Não foi possível gravar os resultados da Simulação de Monte Carlo. Nenhum resultado foi gravado.";
