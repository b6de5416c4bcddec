#pragma once

// What the table editor says to the user, in one place.

namespace tabelas::textos {

inline constexpr const char* kEtapa = "Etapa %1";
inline constexpr const char* kInserirTitulo = "Inserir dados";
inline constexpr const char* kInserirPrompt = "Informe o número de dados a inserir: ";
inline constexpr const char* kSelecioneExcluir = "Selecione os dados a serem excluidos.";
inline constexpr const char* kExcluirTodos = "Você não pode excluir todos os dados. Exclua a etapa.";
inline constexpr const char* kPerguntaExcluir = "Deseja excluir os dados selecionados?";
inline constexpr const char* kPerguntaTrocarEtapa = "Existem alterações não salvas nesta etapa. Deseja salvar a etapa?";
inline constexpr const char* kLimiteLinhas =
    "A tabela já tem o máximo de %1 itens por etapa. Não é possível incluir mais dados.";
inline constexpr const char* kPermutaSemLinhas =
    "As tabelas de permuta mostram os itens da tabela de origem: inclua ou exclua os dados na tabela de origem.";
inline constexpr const char* kGravacaoRecusada =
    "Não foi possível gravar a tabela no Modelo do Montivel. As alterações continuam na tabela.";
inline constexpr const char* kNaoEFormula = "A célula selecionada não é uma célula de fórmula.";
inline constexpr const char* kValorEntre = "O valor deve estar entre [%1..%2].";
// A typed entry the cell refuses (the cell keeps its value).
inline constexpr const char* kFormulaEmColunaNumerica =
    "A coluna \"%1\" aceita apenas números: as fórmulas só podem ser digitadas nas colunas de texto. Digite o "
    "valor do número.";
inline constexpr const char* kNaoENumero = "\"%2\" não é um número: a coluna \"%1\" aceita apenas números.";
inline constexpr const char* kNaoESimNao = "A coluna \"%1\" aceita apenas \"Sim\" ou \"Não\".";
// After the refusal of a figure outside its column's domain (modelo/registros/FraseRecusa.h).
inline constexpr const char* kCelulaManteveValor = " A célula manteve o valor.";
inline constexpr const char* kPermutadasAcimaDaQuantidade =
    "As unidades permutadas do produto (%1) não podem passar da sua quantidade (%2). A célula manteve o valor.";
inline constexpr const char* kTextoLongo =
    "A coluna \"%1\" aceita textos de até %2 caracteres, o máximo de uma célula do arquivo; o texto tem %3. A "
    "célula manteve o valor.";
// A paste whose cells did not all take their text.
inline constexpr const char* kColagemRecusada1 =
    "1 célula não aceitou o texto colado e ficou como estava (uma coluna de números só aceita números, uma de "
    "\"Sim\"/\"Não\" só essas palavras, e as colunas bloqueadas não mudam).";
inline constexpr const char* kColagemRecusadaN =
    "%1 células não aceitaram o texto colado e ficaram como estavam (uma coluna de números só aceita números, uma "
    "de \"Sim\"/\"Não\" só essas palavras, e as colunas bloqueadas não mudam).";
// One refused cell of a paste, and how many more there were beyond the ones named.
inline constexpr const char* kColagemCelula = "Linha %1: %2";
inline constexpr const char* kColagemMais1 = "Mais %1 célula não aceitou o texto colado.";
inline constexpr const char* kColagemMaisN = "Mais %1 células não aceitaram o texto colado.";
inline constexpr const char* kColunaBloqueada = "A coluna \"%1\" é bloqueada e não muda.";
inline constexpr const char* kFormulaRecusada =
    "A fórmula da linha %1, coluna \"%2\", não foi calculada: %3. A célula guarda o texto digitado.";
// After the headline of memory running out, when a table's store was refused before its rows reached the study.
inline constexpr const char* kSemMemoriaSoNaTabela =
    "O arquivo\n%1\nnão foi gravado: as alterações da tabela estão só na tabela aberta, e o estudo continua aberto. "
    "Feche outros programas ou janelas e tente de novo.";
inline constexpr const char* kSemMemoriaCarregar =
    "Não foi possível carregar a tabela: memória insuficiente. O estudo continua aberto, sem alterações.";

// The context menu.
inline constexpr const char* kCopiar = "Copiar";
inline constexpr const char* kColar = "Colar";
inline constexpr const char* kAdicionar = "Adicionar";
inline constexpr const char* kAdicionarDados = "Adicionar dados ...";
inline constexpr const char* kSalvar = "Salvar";
inline constexpr const char* kSalvarComo = "Salvar Como ...";

} // namespace tabelas::textos
