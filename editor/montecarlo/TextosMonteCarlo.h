/*
 * Holds, as constant C strings, every caption, label, list entry, button text and message of the
 * Monte Carlo variable editor, the binding dialog and the sample generation dialog. Texts with %1,
 * %2 or %3 are templates in the positional style of Qt's QString::arg.
 */
#pragma once

// The texts of the Monte Carlo variable editor, its binding dialog and the sample generation dialog, in one place.

// The variable editor.
inline constexpr const char* kTituloMCOpcoes = "Monte Carlo - Opções";
// The editor's list caption; the names and descriptions below seed new variables.
inline constexpr const char* kCaptionListaVariaveis = "Variáveis aleatórias.";
// Equals kFormatoNovaVariavel with 1 put in for %1.
inline constexpr const char* kNomePrimeiraVariavel = "Variável 1";
inline constexpr const char* kFormatoNovaVariavel = "Variável %1";
// Kept apart from kDescricaoNovaVariavel, so the first variable and later ones get different
// descriptions.
inline constexpr const char* kDescricaoPrimeiraVariavel = "Não atribuída";
inline constexpr const char* kDescricaoNovaVariavel = "Variável não atribuída.";
inline constexpr const char* kRotuloDistribuicao = "Distribuição:";
// Five entries; the first one switches the distribution off rather than naming one.
inline constexpr const char* kDistribuicoes[] = {"Desabilitar", "Normal", "LogNormal", "Triangular", "Uniforme"};
inline constexpr const char* kRotuloMedia = "Média ";
inline constexpr const char* kRotuloDesvio = "Desvio Padrão ";
inline constexpr const char* kRotuloInferior = "Limite Inferior";
inline constexpr const char* kRotuloSuperior = "Limite Superior ";
inline constexpr const char* kRotuloTotalDados = "Total de dados:";
inline constexpr const char* kSerieDistribuicao = "Distribuição";
inline constexpr const char* kBotaoAtualizarGrafico = "Atualizar Gráfico";
// The ampersand marks the letter that follows as the Alt shortcut in Qt button text.
inline constexpr const char* kBotaoFecharEditor = "&Fechar";
inline constexpr const char* kDicaNovaVariavel = "Nova variável";
inline constexpr const char* kDicaExcluirVariavel = "Excluir a variável";
inline constexpr const char* kDicaSubirVariavel = "Mover para cima";
inline constexpr const char* kDicaDescerVariavel = "Mover para baixo";
inline constexpr const char* kDicaAssociarVariavel = "Associar a variável a um dado do modelo";
// Shown when the last kept variable would otherwise go.
inline constexpr const char* kMsgManterUmaVariavel = "É necessário manter ao menos uma variável.";
inline constexpr const char* kPerguntaExcluirVariavel = "Deseja excluir a variável selecionada?";
// %1 the variable, %2 the figure it is bound to, %3 the field's refusal.
inline constexpr const char* kMsgLimiteMCForaDoDominio = "Variável \"%1\", associada a \"%2\": %3";
// %1 is the variable whose name is missing.
inline constexpr const char* kMsgNomeVariavel =
    "O nome da variável de Monte Carlo precisa ser definido. Insira um nome para a variável %1";

// The binding dialog.
inline constexpr const char* kTituloMCVarModelo = "Associação de Variáveis do Modelo";
inline constexpr const char* kRotuloVariaveisMC = "Variáveis aleatórias - Monte Carlo";
inline constexpr const char* kRotuloOrigem = "Origem da Variável";
inline constexpr const char* kRotuloEtapa = "Etapa";
inline constexpr const char* kRotuloItem = "Item";
inline constexpr const char* kRotuloEscolhaValor = "Valor médio ou mais provavel";
// One entry for each binding kind, with the unbound entry first and each stage-bound kind ending
// in "Etapa".
inline constexpr const char* kOrigens[] = {"Não atribuida",
                                           "Preços de Venda - Etapa",
                                           "Início das Vendas - Etapa",
                                           "Prazo das Vendas - Etapa",
                                           "CUB - Etapa",
                                           "Itens não incluídos no CUB - Etapa",
                                           "Início das Obras - Etapa",
                                           "Prazo das Obras - Etapa"};
// Stage text used when a variable has no stage.
inline constexpr const char* kEtapaNaoAtribuida = "Não atribuída";
// Four ways of taking a sale price: minimum, average, maximum or a value set by hand.
inline constexpr const char* kEscolhasPreco[] = {"Valor Mínimo", "Valor Médio", "Valor Máximo", "Valor Arbitrado"};
// Two ways of taking an item outside the CUB: a percentage of a subtotal, or a total amount.
inline constexpr const char* kEscolhasItemForaCUB[] = {"% do Subtotal p/ CBU", "Gasto Total($)"};
inline constexpr const char* kBotaoAplicar = "Aplicar";
inline constexpr const char* kBotaoCancelar = "Cancelar";
// %1 the variable, %2 the origin it is bound to.
inline constexpr const char* kMsgOrigemSemEtapa =
    "A variável \"%1\" está associada a \"%2\", que depende de uma etapa. Escolha a etapa da variável.";

// What a binding writes into the variable (%1 label, %2 item number, %3 stage, as each text says).
inline constexpr const char* kProdutoInexistente = "Produto inexistente.";
inline constexpr const char* kItemInexistente = "Item inexistente.";
// The labels and descriptions below are separate constants from the kOrigens entries, so editing
// one text never changes the other.
inline constexpr const char* kDescricaoPrecoVenda = "Preços de venda do produto %1 (item %2) na etapa %3";
inline constexpr const char* kRotuloInicioVendas = "Início das Vendas - Etapa";
inline constexpr const char* kDescricaoInicioVendas = "Mês início das vendas na etapa %1";
inline constexpr const char* kRotuloPrazoVendas = "Prazo de Vendas - Etapa";
inline constexpr const char* kDescricaoPrazoVendas = "Prazo de vendas na etapa %1";
inline constexpr const char* kRotuloCUB = "CUB Etapa";
inline constexpr const char* kDescricaoCUB = "CUB na etapa %1";
// %1 the item's label, %2 its number, %3 the stage.
inline constexpr const char* kDescricaoItemForaCUB = "Item - %1 (nº %2) na etapa %3, não incluídos no CUB";
inline constexpr const char* kRotuloInicioObras = "Início das Obras - Etapa";
inline constexpr const char* kDescricaoInicioObras = "Mês de início das Obras na etapa %1";
inline constexpr const char* kRotuloTerminoObras = "Término das Obras - Etapa";
inline constexpr const char* kDescricaoTerminoObras = "Mês de término das Obras na etapa %1";

// The sample generation dialog.
inline constexpr const char* kTituloMCGeraCenarios = "Geração de Amostra Aleatória";
inline constexpr const char* kRotuloQtdCenarios = "Quantidade de cenários:";
inline constexpr const char* kRotuloTotalVariaveis = "Total de variáveis aleatórias:";
inline constexpr const char* kTextoVariaveisAGerar = "Variáveis a gerar";
// Shown before generation starts; kTextoGerando and kTextoGerandoVariavel follow while it runs.
inline constexpr const char* kTextoPressioneGerar = "Pressione o botão 'Gerar' para inicio do processo ...";
inline constexpr const char* kTextoGerando = "Gerando números aleatórios...";
inline constexpr const char* kTextoGerandoVariavel = "Gerando variável : %1";
inline constexpr const char* kTextoGeradoComSucesso = "Números aleatórios gerados com sucesso.";
// The interrupted run's text says the samples already held by the model stay as they were.
inline constexpr const char* kTextoGeracaoInterrompida =
    "Geração interrompida. As amostras gravadas no modelo não foram alteradas.";
// Both generation buttons use the same ampersand shortcut convention as the editor's close button.
inline constexpr const char* kBotaoGerar = "&Gerar";
inline constexpr const char* kBotaoFecharGeracao = "&Fechar";
