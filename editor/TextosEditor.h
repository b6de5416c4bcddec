#pragma once

// The editor library's own texts, in one place.

inline constexpr const char* kMsgFuncaoIndisponivel = "Esta função ainda não está disponível nesta versão do Montivel.";
inline constexpr const char* kMsgNaoFoiPossivelCriar = "Não foi possível criar o modelo!";
inline constexpr const char* kMsgNomeEmpreendimentoInvalido = "Nome para o Empreendimento inválido !";
inline constexpr const char* kTituloAssistente = "Novo Modelo";
inline constexpr const char* kFiltroPastaTrabalho = "Microsoft Excel 2007-2010 (*.xlsb)";
inline constexpr const char* kExtensaoPastaTrabalho = "xlsb";
// The workbook template of mode 1, in the library's folder.
inline constexpr const char* kModeloPastaTrabalho = "Form/Montivel_Involutivo.xlsb";
inline constexpr const char* kTituloNovoModelo = "Novo Modelo";
inline constexpr const char* kNomePropostoNovoModelo = "Involutivo - Montivel";
inline constexpr const char* kFiltroModelos = "Montivel Windows (*.mvlx)";
inline constexpr const char* kExtensaoModelo = "mvlx";

// The development-data window.
inline constexpr const char* kTituloJanelaEmpreendimento = "Dados do Empreendimento";
inline constexpr const char* kRotuloModeloEmUso = "Modelo em uso";
inline constexpr const char* kRotuloDataEstudo = "Data do Estudo";
inline constexpr const char* kRotuloNumeroEtapas = "Número de etapas:";
inline constexpr const char* kTituloBarraFerramentas = "Barra de ferramentas";
inline constexpr const char* kComandoSalvarFechar = "Fechar a edição e salvar os dados";
inline constexpr const char* kDicaSalvarFechar = "Fechar a Edição e Salvar Dados";
inline constexpr const char* kComandoDescartar = "Sair e descartar as alterações";
inline constexpr const char* kMsgDescartarEdicao = "Deseja fechar a edição de dados e descartar das alteraçoes?";
// The caption of the window's message boxes (its discard question among them).
inline constexpr const char* kTituloMensagensJanela = "Montivel";
// The selectors' items were always printed with "% i", which puts a blank before the number: "Etapa  1".
inline constexpr const char* kFormatoEtapa = "Etapa  %1";
inline constexpr const char* kFormatoEmprestimo = "Empréstimo  %1";

// Loans edited under a stored count outside its range: the refusal sentence names the count, then this.
inline constexpr const char* kTituloEmprestimos = "Empréstimos";
inline constexpr const char* kCampoQtdEmprestimos = "Quantidade de empréstimos";
inline constexpr const char* kMsgCorrijaQtdEmprestimos = " Corrija a quantidade de empréstimos antes de gravá-los.";

inline constexpr const char* kMsgParcelasAcimaDe100 =
    "A soma dos percentuais de pagamento das parcelas 1º, 2º e 3º não pode passar de 100%.";
inline constexpr const char* kMsgTornaAcimaDoTerreno = "A torna não pode ser maior que o valor do terreno (R$ %1).";
inline constexpr const char* kMsgPeriodosAcimaDoPrazo =
    "A soma dos prazos dos períodos 1, 2 e 3 não pode passar do prazo de vendas.";
inline constexpr const char* kMsgPeriodosAcimaDe100 =
    "A soma dos percentuais de vendas dos períodos 1, 2 e 3 não pode passar de 100%.";
inline constexpr const char* kMsgPrazoObrasEtapa = "Prazo de obras da etapa não pode ser 0 ou superior a 100 anos.";
inline constexpr const char* kMsgInicioObrasEtapa =
    "Mês de início de obras da etapa não pode ser 0 ou superior a 20 anos (240 meses).";
inline constexpr const char* kMsgSomaPercentuais100 = "A soma dos percentuais precisa ser igual a 100%.";
inline constexpr const char* kMsgPercentualCondicao = "Valor deve estar entre 0 % e 100 %";
inline constexpr const char* kMsgPrazoInconsistente = "Prazo Inconsistente !";
// The receivables grid: what a cell refuses, naming the column and the condition of its row.
inline constexpr const char* kMsgNaoENumeroCondicao =
    "\"%1\" não é um número: a coluna \"%2\" em \"%3\" aceita apenas números. A célula manteve o valor.";
