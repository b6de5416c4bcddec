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
