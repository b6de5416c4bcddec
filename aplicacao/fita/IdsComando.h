/*
 * Fixed command numbers, declared as plain int constants and shared by the ribbon definition, the
 * theme code and the frame. Each block holds one kind of command. The numbers are keys, not
 * positions, so a block need not be contiguous or ascending. No two names in this header share a
 * number, so a number always leads back to exactly one name. Changing a value here changes every
 * table that names it.
 */
#pragma once

// The program's command numbers. They are fixed: the ribbon, the quick access bar, the accelerators and the
// document's update rules all name commands by these numbers, and the string table is keyed by them.

// Ribbon tabs and groups (their numbers key their captions).
constexpr int ID_ABA_PAGINA_INICIAL = 10000;
// Tab numbers start at 10000 and then jump to 10017..10020, 10025, 10026 and 10029. The gap at
// 10027 is taken by ID_ROTULO_SELECIONE_ETAPA below.
constexpr int ID_ABA_EMPREENDIMENTO = 10017;
constexpr int ID_ABA_FINANCIAMENTOS = 10018;
constexpr int ID_ABA_TAXAS = 10019;
constexpr int ID_ABA_PERMUTAS = 10020;
constexpr int ID_ABA_RESULTADOS = 10025;
constexpr int ID_ABA_MONTE_CARLO = 10026;
constexpr int ID_ABA_RELATORIOS = 10029;

// Group numbers are not one range. The Home groups sit at 10100..10105 and 10211, and the others
// lie between 1018 and 12047. Each one still differs from every command number in this header.
constexpr int ID_GRUPO_MODELO = 10100;
constexpr int ID_GRUPO_AREA_TRANSFERENCIA = 10101;
constexpr int ID_GRUPO_FONTE = 10102;
constexpr int ID_GRUPO_EDITAR_TEXTO = 10105;
constexpr int ID_GRUPO_EMPREENDIMENTO = 1018;
constexpr int ID_GRUPO_OBRAS = 1020;
constexpr int ID_GRUPO_SOBRE_TERRENO = 1021;
constexpr int ID_GRUPO_CALCULAR_TAXAS = 1022;
constexpr int ID_GRUPO_TAXAS_IMPOSTOS = 1023;
constexpr int ID_GRUPO_VENDAS = 1024;
constexpr int ID_GRUPO_EDITAR = 10211;
constexpr int ID_GRUPO_DESPESAS = 11019;
constexpr int ID_GRUPO_PRODUCAO_COMERCIALIZACAO = 11020;
constexpr int ID_GRUPO_SOBRE_RECEBIMENTO = 11021;
constexpr int ID_GRUPO_EMPRESTIMOS = 11022;
constexpr int ID_GRUPO_FINANCIAMENTO = 11024;
constexpr int ID_GRUPO_SOBRE_IMPOSTOS = 11025;
constexpr int ID_GRUPO_FLUXO_CAIXA = 11026;
constexpr int ID_GRUPO_MONTE_CARLO = 12045;
constexpr int ID_GRUPO_PERMUTA = 12046;
constexpr int ID_GRUPO_EXPORTAR = 12047;
// A label's number, placed among the tab numbers at 10027, between Monte Carlo (10026) and Reports
// (10029).
constexpr int ID_ROTULO_SELECIONE_ETAPA = 10027;

// Application button, tab-row controls and the frame's own commands.
constexpr int ID_BOTAO_APLICACAO = 5032;
constexpr int ID_RIBBON_EXPANDIR = 1029;
constexpr int ID_RIBBON_MINIMIZAR = 1030;
constexpr int ID_RIBBON_ALTERNAR_ACESSO_RAPIDO = 9612;
constexpr int ID_RIBBON_ALTERNAR = 32822;
// Listed in ComandosTemaClassico, so AplicarTema shows this command only when the look's kit code
// is neither 12 nor 16.
constexpr int ID_MUDAR_ESTILOS = 1031;
constexpr int ID_CANCELAR_MODO = 1013;
constexpr int ID_PERSONALIZAR = 35001;
constexpr int ID_OPCOES = 32853;
constexpr int ID_PERSONALIZAR_ACESSO_RAPIDO = 9607;
constexpr int ID_TRANSPARENCIA_JANELA = 32772;
constexpr int ID_ANIMACAO = 32819;
constexpr int ID_DIREITA_PARA_ESQUERDA = 32820;
constexpr int ID_SEM_CORES = 32821;
constexpr int ID_FAX = 32851;
constexpr int ID_FONTE_SISTEMA = 32855;
constexpr int ID_FONTE_NORMAL = 32856;
constexpr int ID_FONTE_GRANDE = 32857;
constexpr int ID_FONTE_EXTRA_GRANDE = 32858;
constexpr int ID_AUTO_REDIMENSIONAR_ICONES = 32859;
constexpr int ID_ESCALA_ALTA_DEFINICAO = 32860;
constexpr int ID_TEMA_JANELAS = 32861;
constexpr int ID_ESTADO_ABERTO = 32886;
constexpr int ID_ESTADO_DEPURACAO = 32887;
constexpr int ID_ESTADO_FECHADO = 32888;
constexpr int ID_NOVO_BACKSTAGE = 32997;
constexpr int ID_OPCOES_TEMA = 32998;

// Backstage.
constexpr int ID_BACKSTAGE_SALVAR = 1010;
// The backstage pages take 1008..1012 in an order unlike their declaration order: print 1008,
// recent 1009, save 1010, save as 1011, save and send 1012.
constexpr int ID_BACKSTAGE_SALVAR_COMO = 1011;
constexpr int ID_BACKSTAGE_IMPRIMIR = 1008;
constexpr int ID_BACKSTAGE_RECENTE = 1009;
constexpr int ID_BACKSTAGE_SALVAR_ENVIAR = 1012;
constexpr int ID_EXIBIR_NOTAS = 12313;
// Actions on one entry of the recent list: pin 231, unpin 232, remove 233.
constexpr int ID_RECENTE_FIXAR = 231;
constexpr int ID_RECENTE_DESAFIXAR = 232;
constexpr int ID_RECENTE_REMOVER = 233;
constexpr int ID_ENVIAR_ANEXO = 1066;
constexpr int ID_BOTAO_ENVIAR_EMAIL = 1067;
constexpr int ID_BOTAO_CRIAR_EXCEL = 1050;
constexpr int ID_BOTAO_CRIAR_PDF = 1054;

// Home tab controls that no one handles (kept so their captions and key tips are found).
constexpr int ID_LANCADOR_AREA_TRANSFERENCIA = 12000;
constexpr int ID_FORMATAR_PINCEL = 12001;
constexpr int ID_LANCADOR_FONTE = 12010;
constexpr int ID_FONTE_NOME = 12011;
constexpr int ID_GALERIA_FONTE_NOME = 12012;
constexpr int ID_FONTE_TAMANHO = 12013;
constexpr int ID_GALERIA_FONTE_TAMANHO = 12014;
constexpr int ID_AUMENTAR_FONTE = 12015;
constexpr int ID_DIMINUIR_FONTE = 12016;
constexpr int ID_MAIUSCULAS = 12017;
constexpr int ID_LIMPAR_FORMATACAO = 12018;
constexpr int ID_NEGRITO = 12019;
constexpr int ID_ITALICO = 12020;
constexpr int ID_SUBLINHADO = 12021;
constexpr int ID_TACHADO = 12022;
constexpr int ID_SUBESCRITO = 12023;
constexpr int ID_SOBRESCRITO = 12024;
// Unlike its neighbours, this command's visibility follows the look. AplicarTema shows it under
// kit codes 12 and 16 and hides it under every other code.
constexpr int ID_EFEITOS = 12025;
constexpr int ID_COR_REALCE = 12026;
constexpr int ID_COR_FONTE = 12027;
constexpr int ID_GALERIA_CORES = 12028;
constexpr int ID_IR_PARA = 12060;
constexpr int ID_SELECIONAR = 12061;
constexpr int ID_SELECIONAR_OBJETOS = 12062;
constexpr int ID_SELECIONAR_VARIOS_OBJETOS = 12063;
// The colour-picker entries sit at 9948 and 9949, outside the 12000 block that holds the font
// controls.
constexpr int ID_COR_AUTOMATICA = 9948;
constexpr int ID_MAIS_CORES = 9949;

// The document's commands: data pages, tables, results, calculation, Monte Carlo and exports.
constexpr int ID_DADOS_TERRENO = 12052;
constexpr int ID_TABELA_PRODUTOS = 12053;
constexpr int ID_DADOS_VENDAS = 12054;
constexpr int ID_DADOS_RECEBIMENTOS = 12055;
constexpr int ID_TABELA_ITENS_CUB = 12056;
constexpr int ID_CUB_ETAPA = 12057;
constexpr int ID_TABELA_ITENS_FORA_CUB = 12058;
// The data commands resume here at 12587 after a gap and run through 12596.
constexpr int ID_IMPOSTOS = 12587;
constexpr int ID_PROPRIEDADES = 12588;
constexpr int ID_DADOS_FIN_TERRENO = 12589;
constexpr int ID_DADOS_FIN_PRODUCAO = 12590;
constexpr int ID_QTDE_EMPRESTIMOS = 12591;
constexpr int ID_DADOS_EMPRESTIMOS = 12592;
constexpr int ID_DADOS_CRONOGRAMA = 12593;
constexpr int ID_TAXA_DESCONTO = 12594;
constexpr int ID_TABELA_OBRA_SIMILAR = 12595;
constexpr int ID_TABELA_CRONOGRAMA_EXISTENTE = 12596;

// Result views run from 12600 to 12617. ID_CALCULAR (12613) sits inside the run, and 12616 is not
// taken in this header.
constexpr int ID_RES_TERRENO = 12600;
constexpr int ID_RES_FIN_TERRENO = 12601;
constexpr int ID_RES_VGV = 12602;
constexpr int ID_RES_OBRAS = 12603;
constexpr int ID_RES_PERMUTAS = 12604;
constexpr int ID_RES_CRONOGRAMA = 12605;
constexpr int ID_RES_VELOCIDADE_VENDAS = 12606;
constexpr int ID_RES_RECEBIMENTOS = 12607;
constexpr int ID_RES_FIN_PRODUCAO = 12608;
constexpr int ID_RES_DESPESAS = 12609;
constexpr int ID_RES_EMPRESTIMOS = 12610;
constexpr int ID_RES_IMPOSTOS = 12611;
constexpr int ID_RES_TAXAS_DESCONTO = 12612;
constexpr int ID_CALCULAR = 12613;
constexpr int ID_RES_FLUXO_CAIXA = 12614;
constexpr int ID_RES_EFETIVOS = 12615;
constexpr int ID_RES_GRAFICOS = 12617;

// The discount-rate commands, 12619 and 12638, lie on either side of the Monte Carlo steps
// 12620..12624.
constexpr int ID_TDAR = 12619;
constexpr int ID_TDAR_CAPM = 12638;
constexpr int ID_MC_DEFINIR = 12620;
constexpr int ID_MC_GERAR = 12621;
constexpr int ID_MC_CORRELACIONAR = 12622;
constexpr int ID_MC_CALCULAR = 12623;
constexpr int ID_MC_RESULTADOS = 12624;

// Permutation tables take 12625..12629, directly followed by the two export commands at 12630 and
// 12631.
constexpr int ID_TABELA_PERMUTA_PRODUTOS = 12625;
constexpr int ID_TABELA_PERMUTA_ITENS_CUB = 12626;
constexpr int ID_TABELA_PERMUTA_ITENS_FORA_CUB = 12627;
constexpr int ID_TABELA_PERMUTA_INSUMOS = 12628;
constexpr int ID_DADOS_PERMUTA = 12629;
constexpr int ID_EXPORTAR_EXCEL = 12630;
constexpr int ID_EXPORTAR_PDF = 12631;

// One command per expense kind, 12645..12653, with no gaps.
constexpr int ID_DESPESA_ESTANDE = 12645;
constexpr int ID_DESPESA_PROJETOS = 12646;
constexpr int ID_DESPESA_ADMINISTRATIVAS = 12647;
constexpr int ID_DESPESA_CORRETAGEM = 12648;
constexpr int ID_DESPESA_MARKETING = 12649;
constexpr int ID_DESPESA_SEGUROS = 12650;
constexpr int ID_DESPESA_CONCLUSAO_OBRA = 12651;
constexpr int ID_DESPESA_INADIMPLENCIA = 12652;
constexpr int ID_DESPESA_UNIDADES_NAO_VENDIDAS = 12653;

// Table editor commands (its stage combos and include/delete splits).
constexpr int ID_COMBO_ETAPA = 12571;
constexpr int ID_COMBO_ETAPA_PERMUTA = 12572;
// Include and delete come in plain and permutation pairs: 25054/25056 and 25055/25057 for include,
// 25059/25060 for delete. Number 25058 is not taken here.
constexpr int ID_INCLUIR_DADOS = 25054;
constexpr int ID_INCLUIR_MULTIPLOS = 25055;
constexpr int ID_INCLUIR_DADOS_PERMUTA = 25056;
constexpr int ID_INCLUIR_MULTIPLOS_PERMUTA = 25057;
constexpr int ID_EXCLUIR_DADOS = 25059;
constexpr int ID_EXCLUIR_DADOS_PERMUTA = 25060;
