/*
 * Describes the application's ribbon as plain data and hands it to the kit. RegistrarTextos and
 * RegistrarIcones fill a string table and an action registry, both keyed by command number. The
 * tab builders, the tab-row controls, the quick access list and the accelerator table refer to
 * those same numbers. So a control gets its caption, screen tip and icon only through the entries
 * registered here under its number. Fita gathers the eight tab builders, the tab-row controls and
 * the quick access items into one RibbonDef. The small helpers in the anonymous namespace turn
 * lists or ranges of numbers into runs of large buttons.
 */
#include "aplicacao/fita/FitaMontivel.h"

#include "aplicacao/fita/IdsComando.h"
#include "plataforma/kit/fita/RibbonActionRegistry.h"
#include "plataforma/quadro/StringTable.h"

using kit::RibbonControlSize;
using C = kit::RibbonControlDef;
using G = kit::RibbonGroupDef;
namespace ids = quadro::ids;

namespace FitaMontivel {

namespace {

// Numbers only the ribbon uses: the highlight colours' gallery in pop-up 12026, and Alt+Enter's command (which no
// one handles, so the key does nothing, as in the stored table).
constexpr int ID_GALERIA_CORES_REALCE = 779;
constexpr int ID_PROPRIEDADES_ALT_ENTER = 57860;

// Short aliases for the two smaller control sizes, used by the Home tab and the tab-row controls;
// buttons made without a size argument take the kit's default.
constexpr RibbonControlSize Pequeno = RibbonControlSize::Small;
constexpr RibbonControlSize SoIcone = RibbonControlSize::IconOnly;

// Large buttons for a run of consecutive command numbers (the tables list several groups that way).
std::vector<C> Botoes(std::initializer_list<int> ids_)
{
    // Makes one button per number, in the order the list gives them. Numbers need not be
    // consecutive here, a repeated number yields a repeated button, and an empty list yields a
    // group with no controls.
    std::vector<C> v;
    for (int id : ids_) v.push_back(C::button(id));
    return v;
}

// Both ends are included, so Faixa(5, 7) yields buttons 5, 6 and 7, and Faixa(7, 5) yields
// nothing. Every number in the range becomes a button. Callers therefore rely on the command
// numbers between the two ends being exactly the commands wanted, in the order the ribbon should
// show them.
std::vector<C> Faixa(int primeiro, int ultimo)
{
    std::vector<C> v;
    for (int id = primeiro; id <= ultimo; ++id) v.push_back(C::button(id));
    return v;
}

// The "Editar" group that the table editor's commands fill, on the tabs "Empreendimento" and "Permutas".
G GrupoEditar(int combo, int incluir, int incluirMultiplos, int excluir)
{
    // Builds the shared group from a label, a combo 100 wide, a label with number 0 (which has no
    // text registered in this file) and two split buttons. The first split opens with the
    // single-add command and lists the multiple-add one beneath it. The second split holds only
    // the delete command. Both tabs use the group number ID_GRUPO_EDITAR, so they show the same
    // caption.
    return {ID_GRUPO_EDITAR,
            0,
            {C::label(ID_ROTULO_SELECIONE_ETAPA), C::combo(combo, 100), C::label(0),
             C::split(incluir, {C::button(incluir), C::button(incluirMultiplos)}),
             C::split(excluir, {C::button(excluir)})}};
}

} // namespace

// Maps each command number to its text in one call. Most texts are a longer description and a
// short name joined by a newline. A few begin with the newline, so only the short name is present,
// and a few have no newline at all. Several numbers carry identical texts: the three ribbon
// minimise/toggle commands, for example, and the save commands of the Home tab and the backstage.
void RegistrarTextos(quadro::StringTable& t)
{
    // The "&" marks the mnemonic letter in a caption, and "&&" in the backstage send entry stands
    // for a literal ampersand. One entry is keyed by a bare number rather than a named constant.
    t.add({
        // Application button, tab row, quick access bar.
        {ID_BOTAO_APLICACAO,
         "Click aqui para acessar as opções de Criar / Abrir / Salvar e Imprimir o modelo\n&Modelo"},
        {ID_RIBBON_EXPANDIR,
         "Show the Ribbon so that it is always expanded even after you click a command.\nExpandir a "
         "Faixa de Opções"},
        {ID_RIBBON_MINIMIZAR, "Show only the tab names on the Ribbon.\nMinimizar a Faixa de Opções"},
        {ID_RIBBON_ALTERNAR_ACESSO_RAPIDO, "Show only the tab names on the Ribbon.\nMinimizar a Faixa de Opções"},
        {ID_RIBBON_ALTERNAR, "Show only the tab names on the Ribbon.\nMinimizar a Faixa de Opções"},
        {ID_PERSONALIZAR_ACESSO_RAPIDO, "Personalizar barra de ferramentas de acesso rápido..."},
        {ID_PERSONALIZAR, "Personalizar..."},
        {ids::AppAbout, "Exibir informações do programa, número da versão e copyright\nSobre"},
        {ids::AppExit, "Finalizar o programa; exibe a opção de salvar o modelo\nSair"},

        // The "Opções" pop-up.
        {ID_ESTADO_FECHADO, "State Closed"},
        {ID_ESTADO_ABERTO, "State Open"},
        {ID_ESTADO_DEPURACAO, "State Debug"},
        {ID_NOVO_BACKSTAGE, "Novo &Backstage"},
        {ID_OPCOES_TEMA, "Opções de Tema..."},
        {ID_FONTE_SISTEMA, "Padrão Sistemas"},
        {ID_FONTE_NORMAL, "Normal"},
        {ID_FONTE_GRANDE, "Grande"},
        {ID_FONTE_EXTRA_GRANDE, "Extra Grande"},
        {ID_AUTO_REDIMENSIONAR_ICONES, "Auto Redimensionar Icones"},
        {ID_ESCALA_ALTA_DEFINICAO, "Habilitar escala de alta definição para os icones"},
        {ID_DIREITA_PARA_ESQUERDA, "Da Direita para Esquerda"},
        {ID_ANIMACAO, "Animação"},
        {ID_TRANSPARENCIA_JANELA, "Transparência Janela"},
        {ID_TEMA_JANELAS, "Tema das Janelas"},

        // Tabs.
        {ID_ABA_PAGINA_INICIAL, "&Página Inicial"},
        {ID_ABA_EMPREENDIMENTO, "Empreendimento"},
        {ID_ABA_FINANCIAMENTOS, "Finaciamentos e Emprestimos"},
        {ID_ABA_TAXAS, "\nTaxas, Impostos e Despesas"},
        {ID_ABA_PERMUTAS, "Permutas"},
        {ID_ABA_RESULTADOS, "Resultados"},
        {ID_ABA_MONTE_CARLO, "Simulações Monte Carlo"},
        {ID_ABA_RELATORIOS, "Relatórios"},

        // Home tab.
        {ID_GRUPO_MODELO, "\nModelo"},
        {ids::FileNew, "Criar um novo modelo\nNovo"},
        {ids::FileOpen, "Abrir um modelo existente\nAbrir"},
        {ids::FileSave, "Salvar o modelo ativo\nSalvar"},
        {ids::FileSaveAs, "Salvar o modelo ativo com um novo nome\nSalvar Como"},
        {ids::FilePrint, "Selecionar a impressora, número de cópias e outras opções de impressão\nImprimir"},
        {ids::FilePrintSetup, "Alterar as configurações da Impressora\nConfigurar Impressora"},
        {ids::FilePrintPreview, "Visualizar e modificar as opções de impressão\nVisualizar Impressão"},
        {33070,
         "Imprimir o resumo com as colunas como aparecem na tela, ajustado à largura da página\nWYSIWYG Print Mode"},
        {ids::FileSendMail, "Enviar o modelo ativo como anexo de uma mensagem de correio eletrônico\nE-Mail"},
        {ID_FAX, "Intenet Fax"},
        {ID_GRUPO_AREA_TRANSFERENCIA, "\n&Área de Transferência"},
        {ids::EditPaste, "Inserir o conteúdo da área de transferência\nColar"},
        {ids::EditPasteSpecial, "Insert Clipboard contents with options\nColar E&special"},
        {ids::EditCut, "Recortar a seleção e colocar na área de transferência\nRecortar"},
        {ids::EditCopy, "Copiar a seleção para a área de transferência\nCopiar"},
        {ID_FORMATAR_PINCEL, "Copy formatting from one place and apply it to another\nFormatar Pincel"},
        {ID_GRUPO_FONTE, "\nF&onte"},
        {ID_AUMENTAR_FONTE, "Aumentar Fonte"},
        {ID_DIMINUIR_FONTE, "Decrease Font"},
        {ID_MAIUSCULAS, "Change Case"},
        {ID_LIMPAR_FORMATACAO, "Clear Formatting"},
        {ID_NEGRITO, "Negrito"},
        {ID_ITALICO, "Itálico"},
        {ID_SUBLINHADO, "Sublinhado"},
        {ID_TACHADO, "Strikethrough"},
        {ID_SUBESCRITO, "Subescrito"},
        {ID_SOBRESCRITO, "Superscrito"},
        {ID_EFEITOS, "Efeitos"},
        {ID_COR_REALCE, "Highlight Color"},
        {ID_COR_FONTE, "Cor"},
        {ID_COR_AUTOMATICA, "Cor Automática\nCor Automática"},
        {ID_MAIS_CORES, "Mais cores..."},
        {ID_SEM_CORES, "No Colors"},
        {ID_GRUPO_EDITAR_TEXTO, "\n&Editar"},
        {ids::EditFind, "Localizar o texto especificado\nLocalizar"},
        {ID_IR_PARA, "Ir para"},
        {ids::EditReplace, "Replace specific text with different text\nSubstituir"},
        {ID_SELECIONAR, "\nSelecionar"},
        {ids::EditSelectAll, "Selecionar todo o documento\nSelecionar tudo"},
        {ID_SELECIONAR_OBJETOS, "&Select Objects"},
        {ID_SELECIONAR_VARIOS_OBJETOS, "Select Multiple Objects"},
        {ids::EditUndo, "Undo the last action\nDesfazer"},

        // Empreendimento.
        {ID_GRUPO_EMPREENDIMENTO, "Empreendimento"},
        {ID_PROPRIEDADES,
         "Insira as Propriedades do Modelo, incluindo a Data do Estudo e Data do Trabalho\nPropriedades"},
        {ID_DADOS_TERRENO, "Insira as informações sobre a aquisição do Terreno (Imóvel)\nConfigurar"},
        {ID_GRUPO_VENDAS, "Vendas - VGV"},
        {ID_TABELA_PRODUTOS, "Editar produtos em cada etapa\nEditar Produtos"},
        {ID_DADOS_VENDAS, "Distribuição das vendas por etapa\nVelocidade de Vendas"},
        {ID_DADOS_RECEBIMENTOS, "Editar as opções de Recebimento\nEditar Recebimentos"},
        {ID_GRUPO_OBRAS, "Obras"},
        {ID_TABELA_ITENS_CUB, "Itens contemplados no CUB\nItens no CUB"},
        {ID_CUB_ETAPA, "Informe o CUB em cada etapa\nCUB por etapa"},
        {ID_TABELA_ITENS_FORA_CUB, "Itens não incluídos no CUB\nItens fora do CUB"},
        {ID_TABELA_OBRA_SIMILAR, "Insira os itens de uma obra Similar\nObra Similar"},
        {ID_TABELA_CRONOGRAMA_EXISTENTE, "Insira o Cronograma Existente\nCronograma Existente"},
        {ID_DADOS_CRONOGRAMA, "Informe os dados para o Cronograma de Obras de cada etapa\nCronograma de Obras"},
        {ID_GRUPO_EDITAR, "Editar"},
        {ID_ROTULO_SELECIONE_ETAPA, "Selecione a Etapa"},
        {ID_COMBO_ETAPA, "Selecione Etapa\nSelecione a Etapa"},
        {ID_INCLUIR_DADOS, "Incluir um ou mais dados no modelo\nIncluir dados"},
        {ID_INCLUIR_MULTIPLOS, "Inserir múltiplos dados"},
        {ID_EXCLUIR_DADOS, "Excluir um ou mais dados do modelo\nExcluir Dados"},

        // Financiamentos e empréstimos.
        {ID_GRUPO_FINANCIAMENTO, "Financiamento"},
        {ID_DADOS_FIN_TERRENO, "Financiamento Terreno\nTerreno"},
        {ID_DADOS_FIN_PRODUCAO, "Financiamento a produção\nProdução"},
        {ID_GRUPO_EMPRESTIMOS, "Empréstimos"},
        {ID_QTDE_EMPRESTIMOS, "Informe a quantidade de empréstimos\nAlterar quantidade"},
        {ID_DADOS_EMPRESTIMOS, "Empréstimos\nEmpréstimos"},

        // Taxas, impostos e despesas.
        {ID_GRUPO_TAXAS_IMPOSTOS,
         "Selecione o Regime de Tributação, indique as alíquotas e as Taxas para os Tributos e "
         "Impostos\nTaxas e Impostos"},
        {ID_IMPOSTOS,
         "Selecione o regime de tributação e informe as aliquotas para todos os tributos\nTaxas e Impostos"},
        {ID_TAXA_DESCONTO, "Selecione a Taxa de Desconto do Fluxo de Caixa\nTaxa Desconto"},
        {ID_GRUPO_CALCULAR_TAXAS, "Calcular Taxas de Desconto\nCalcular Taxas"},
        {ID_TDAR, "Calcular a Taxa de Desconto ajustada ao Risco\nTDAR"},
        {ID_TDAR_CAPM, "Calcular a Taxa de Desconto ajustada ao Risco\nTDAR CAPM"},
        {ID_GRUPO_DESPESAS, "Despesas Diversas"},
        {ID_DESPESA_ESTANDE, "Despesas com estande de vendas\nEstande"},
        {ID_DESPESA_PROJETOS, "Despesas com projetos não inclusos no orçamento\nProjetos"},
        {ID_DESPESA_ADMINISTRATIVAS, "Despesas Administrativas Gerais\nAdm/Gerais"},
        {ID_DESPESA_CORRETAGEM, "Despesas com Corretagem\nCorretagem"},
        {ID_DESPESA_MARKETING, "Informe as despesas de Propaganda e Marketing\nMarketing"},
        {ID_DESPESA_SEGUROS, "Informe as despesas, prazos e forma de pagamento dos Seguros \nSeguros"},
        {ID_DESPESA_CONCLUSAO_OBRA, "Despesas após o término de obras\nConclusão Obra"},
        {ID_DESPESA_INADIMPLENCIA, "Informe o percentual de Inadimplência não recuperável\nInadimplência"},
        {ID_DESPESA_UNIDADES_NAO_VENDIDAS, "Despesas com unidades não vendidas\nUnid. não vendidas"},

        // Permutas (the swap stage combo has no text of its own, so it shows no screen tip).
        {ID_GRUPO_PERMUTA, "Permuta"},
        {ID_TABELA_PERMUTA_PRODUTOS, "Permuta por Produtos\nProdutos"},
        {ID_TABELA_PERMUTA_ITENS_CUB, "Permuta por Itens no CUB\nItens no CUB"},
        {ID_TABELA_PERMUTA_ITENS_FORA_CUB, "Permuta por Itens fora do CUB\nItens fora CUB"},
        {ID_TABELA_PERMUTA_INSUMOS, "Permuta por Insumos\nInsumos"},
        {ID_DADOS_PERMUTA, "Configurações de Permuta\nOpções de Permuta"},
        {ID_INCLUIR_DADOS_PERMUTA, "Incluir um ou mais dados para permuta de insumos\nIncluir dados"},
        {ID_INCLUIR_MULTIPLOS_PERMUTA, "Inserir múltiplos dados"},
        {ID_EXCLUIR_DADOS_PERMUTA, "Excluir um ou mais insumos do modelo\nExcluir Dados"},

        // Resultados.
        {ID_GRUPO_SOBRE_TERRENO, "Sobre o Terreno"},
        {ID_RES_TERRENO, "Sobre o terreno\nTerreno"},
        {ID_RES_FIN_TERRENO, "Resultados sobre Financiamento Terreno\nFinanciamento"},
        {ID_GRUPO_PRODUCAO_COMERCIALIZACAO, "Sobre Produção e Comercialização"},
        {ID_RES_VGV, "Resultados sobre as vendas\nVGV"},
        {ID_RES_VELOCIDADE_VENDAS, "Resultados sobre as Vendas\nVelocidade Vendas"},
        {ID_RES_OBRAS, "Resultados sobre orçamento\nObras"},
        {ID_RES_CRONOGRAMA, "Apresentação do Cronograma de Obras\nCronograma Obras "},
        {ID_RES_PERMUTAS, "Resultados sobre Permutas\nPermutas"},
        {ID_RES_DESPESAS, "Resultado das Despesas Gerais\nDespesas"},
        {ID_RES_FIN_PRODUCAO, "Resultados sobre o Financiamento a Produão\nFinanciamento"},
        {ID_GRUPO_SOBRE_RECEBIMENTO, "Sobre Recebimento"},
        {ID_RES_RECEBIMENTOS, "Receitas sobre as Vendas\nRecebimentos"},
        {ID_RES_EMPRESTIMOS, "Resultados sobre Empréstimos\nEmpréstimos"},
        {ID_GRUPO_SOBRE_IMPOSTOS, "Sobre Taxas e Impostos"},
        {ID_RES_IMPOSTOS, "Lista dos Impostos e taxas a serem aplicadas\nImpostos e Taxas"},
        {ID_RES_TAXAS_DESCONTO, "Taxas de descontos do fluxo de caixa\nTaxas de Desconto"},
        {ID_GRUPO_FLUXO_CAIXA, "Sobre o Fluxo de Caixa"},
        {ID_CALCULAR, "Gerar Fluxo de Caixa\nCalcular o Fluxo de Caixa"},
        {ID_RES_FLUXO_CAIXA, "Resultados sobre o Fluxo de Caixa\nFluxo de Caixa"},
        {ID_RES_EFETIVOS, "Resultados Efetivos\nResultados Efetivos"},
        {ID_RES_GRAFICOS, "Resultdos Gráficos\nGráficos"},

        // Monte Carlo and reports.
        {ID_GRUPO_MONTE_CARLO, "Monte Carlo"},
        {ID_MC_DEFINIR, "Definir Variaveis de Monte Carlo\nDefinir Variáveis"},
        {ID_MC_GERAR, "Gerar Variáveis de Monte Carlos\nGerar Variáveis"},
        {ID_MC_CORRELACIONAR, "Exibir / Correlacionar Variaveis de Monte Carlo\nCorrelacionar Variáveis"},
        {ID_MC_CALCULAR, "Calcular os Cenários Probabilísticos\nCalcular Cenários"},
        {ID_MC_RESULTADOS, "Exibir Resultados dos Cenários Probabilísticos\nExibir Resultados"},
        {ID_GRUPO_EXPORTAR, "Exportar Relatórios"},
        {ID_EXPORTAR_EXCEL, "Exportar resultados para o MS Excel\nPlanilhas do MS Excel"},
        {ID_EXPORTAR_PDF, "Exportar modelo para o formato pdf\nArquivos PDF"},

        // Backstage.
        {ids::FileClose, "Fechar o modelo ativo\nFechar"},
        {ID_BACKSTAGE_SALVAR, "Salvar o modelo ativo\nSalvar"},
        {ID_BACKSTAGE_SALVAR_COMO, "Salvar o modelo ativo com novo nome\nSalvar como"},
        {ID_BACKSTAGE_RECENTE, "Recente"},
        {ID_BACKSTAGE_IMPRIMIR, "&Imprimir"},
        {ID_BACKSTAGE_SALVAR_ENVIAR, "Salvar && Envia&r"},
        {ID_EXIBIR_NOTAS, "\nExibir Notas"},
        {ID_OPCOES, "Op&ções"},
        {ID_RECENTE_FIXAR, "&Fixar"},
        {ID_RECENTE_DESAFIXAR, "&Unpin"},
        {ID_RECENTE_REMOVER, "&Remover"},
        {ID_BOTAO_ENVIAR_EMAIL, "Enviar por e-mail"},
        {ID_BOTAO_CRIAR_EXCEL, "Criar planilha do MS Excel"},
        {ID_BOTAO_CRIAR_PDF, "Criar arquivo PDF"},
        {ID_ENVIAR_ANEXO, "Anexar uma cópia do documento ativo\nEnviar como Anexo"},
    });
}

// Names follow the freedesktop icon naming scheme. Several entries give more than one name,
// separated by semicolons. Commands listed in the tabs but missing here get no icon from this
// table, for example the font name and size combos and the group captions. Some commands share an
// icon name with another command, such as the Home and backstage save and save-as commands.
void RegistrarIcones(kit::RibbonActionRegistry& r)
{
    r.setIconNames({
        {ids::FileNew, "document-new"},
        {ids::FileOpen, "document-open"},
        {ids::FileSave, "document-save"},
        {ID_BACKSTAGE_SALVAR, "document-save"},
        {ids::FileSaveAs, "document-save-as"},
        {ID_BACKSTAGE_SALVAR_COMO, "document-save-as"},
        {ids::FileClose, "document-close"},
        {ids::FilePrint, "document-print"},
        {ids::FilePrintSetup, "document-print-setup;printer;document-properties"},
        {ids::FilePrintPreview, "document-print-preview;document-preview"},
        {ids::FileSendMail, "mail-send;mail-attachment"},
        {ID_ENVIAR_ANEXO, "mail-attachment;mail-send"},
        {ID_BOTAO_ENVIAR_EMAIL, "mail-send;mail-message-new"},
        {ID_BOTAO_CRIAR_EXCEL, "x-office-spreadsheet;application-vnd.ms-excel"},
        {ID_BOTAO_CRIAR_PDF, "application-pdf;document-export"},
        {ids::EditPaste, "edit-paste"},
        {ids::EditPasteSpecial, "edit-paste"},
        {ids::EditCut, "edit-cut"},
        {ids::EditCopy, "edit-copy"},
        {ID_FORMATAR_PINCEL, "draw-brush;format-fill-color"},
        {ID_AUMENTAR_FONTE, "format-font-size-more"},
        {ID_DIMINUIR_FONTE, "format-font-size-less"},
        {ID_MAIUSCULAS, "format-text-lowercase;format-text-uppercase"},
        {ID_LIMPAR_FORMATACAO, "edit-clear-all;edit-clear"},
        {ID_NEGRITO, "format-text-bold"},
        {ID_ITALICO, "format-text-italic"},
        {ID_SUBLINHADO, "format-text-underline"},
        {ID_TACHADO, "format-text-strikethrough"},
        {ID_SUBESCRITO, "format-text-subscript"},
        {ID_SOBRESCRITO, "format-text-superscript"},
        {ID_EFEITOS, "format-text-color;draw-text"},
        {ID_COR_REALCE, "format-fill-color"},
        {ID_COR_FONTE, "format-text-color"},
        {ids::EditFind, "edit-find"},
        {ID_IR_PARA, "go-jump"},
        {ids::EditReplace, "edit-find-replace"},
        {ID_SELECIONAR, "edit-select;edit-select-all"},
        {ids::EditSelectAll, "edit-select-all"},
        {ids::EditUndo, "edit-undo"},
        {ID_PROPRIEDADES, "document-properties"},
        {ID_DADOS_TERRENO, "map-flat;go-home"},
        {ID_TABELA_PRODUTOS, "view-list-details;view-list-text"},
        {ID_DADOS_VENDAS, "office-chart-line;view-statistics"},
        {ID_DADOS_RECEBIMENTOS, "view-financial-category-income;view-financial-list"},
        {ID_TABELA_ITENS_CUB, "view-financial-budget;view-list-details"},
        {ID_CUB_ETAPA, "view-calendar-timeline;view-calendar"},
        {ID_TABELA_ITENS_FORA_CUB, "view-financial-category-expense;view-list-text"},
        {ID_TABELA_OBRA_SIMILAR, "edit-copy;document-duplicate"},
        {ID_TABELA_CRONOGRAMA_EXISTENTE, "view-time-schedule;view-calendar"},
        {ID_DADOS_CRONOGRAMA, "view-calendar;view-time-schedule"},
        {ID_INCLUIR_DADOS, "list-add"},
        {ID_INCLUIR_MULTIPLOS, "list-add"},
        {ID_EXCLUIR_DADOS, "list-remove"},
        {ID_INCLUIR_DADOS_PERMUTA, "list-add"},
        {ID_INCLUIR_MULTIPLOS_PERMUTA, "list-add"},
        {ID_EXCLUIR_DADOS_PERMUTA, "list-remove"},
        {ID_DADOS_FIN_TERRENO, "view-bank;wallet-open"},
        {ID_DADOS_FIN_PRODUCAO, "view-financial-budget;view-bank"},
        {ID_QTDE_EMPRESTIMOS, "view-sort-descending;format-list-ordered"},
        {ID_DADOS_EMPRESTIMOS, "wallet-open;view-financial-list"},
        {ID_IMPOSTOS, "taxes-finances;accessories-calculator"},
        {ID_TAXA_DESCONTO, "office-chart-line;view-statistics"},
        {ID_TDAR, "office-chart-area;view-statistics"},
        {ID_TDAR_CAPM, "office-chart-area-stacked;view-statistics"},
        {ID_DESPESA_ESTANDE, "view-financial-category-expense;view-financial-list"},
        {ID_DESPESA_PROJETOS, "document-edit;view-financial-list"},
        {ID_DESPESA_ADMINISTRATIVAS, "view-pim-tasks;view-financial-list"},
        {ID_DESPESA_CORRETAGEM, "resource-calendar-insert;view-financial-list"},
        {ID_DESPESA_MARKETING, "view-pim-news;mail-message"},
        {ID_DESPESA_SEGUROS, "security-high;view-financial-list"},
        {ID_DESPESA_CONCLUSAO_OBRA, "task-complete;view-financial-list"},
        {ID_DESPESA_INADIMPLENCIA, "dialog-warning;view-financial-list"},
        {ID_DESPESA_UNIDADES_NAO_VENDIDAS, "view-financial-category-income;view-financial-list"},
        {ID_TABELA_PERMUTA_PRODUTOS, "view-list-details;view-list-text"},
        {ID_TABELA_PERMUTA_ITENS_CUB, "view-financial-budget;view-list-details"},
        {ID_TABELA_PERMUTA_ITENS_FORA_CUB, "view-financial-category-expense;view-list-text"},
        {ID_TABELA_PERMUTA_INSUMOS, "tag;view-list-details"},
        {ID_DADOS_PERMUTA, "configure;preferences-system"},
        {ID_RES_TERRENO, "map-flat;go-home"},
        {ID_RES_FIN_TERRENO, "view-bank;office-report"},
        {ID_RES_VGV, "office-chart-bar;view-statistics"},
        {ID_RES_VELOCIDADE_VENDAS, "office-chart-line;view-statistics"},
        {ID_RES_OBRAS, "view-financial-budget;office-report"},
        {ID_RES_CRONOGRAMA, "view-calendar-timeline;view-calendar"},
        {ID_RES_PERMUTAS, "view-refresh;office-report"},
        {ID_RES_DESPESAS, "view-financial-category-expense;office-report"},
        {ID_RES_FIN_PRODUCAO, "view-bank;office-report"},
        {ID_RES_RECEBIMENTOS, "view-financial-category-income;office-report"},
        {ID_RES_EMPRESTIMOS, "wallet-open;office-report"},
        {ID_RES_IMPOSTOS, "taxes-finances;office-report"},
        {ID_RES_TAXAS_DESCONTO, "office-chart-line;office-report"},
        {ID_CALCULAR, "accessories-calculator;system-run"},
        {ID_RES_FLUXO_CAIXA, "office-chart-bar;view-statistics"},
        {ID_RES_EFETIVOS, "view-financial-list;view-list-details"},
        {ID_RES_GRAFICOS, "office-chart-pie;office-chart-bar"},
        {ID_MC_DEFINIR, "labplot-xy-fit-curve;view-statistics"},
        {ID_MC_GERAR, "distribute-randomize;roll"},
        {ID_MC_CORRELACIONAR, "office-chart-scatter;view-statistics"},
        {ID_MC_CALCULAR, "system-run;accessories-calculator"},
        {ID_MC_RESULTADOS, "office-chart-area;office-chart-bar"},
        {ID_EXPORTAR_EXCEL, "x-office-spreadsheet;application-vnd.ms-excel"},
        {ID_EXPORTAR_PDF, "application-pdf;document-export"},
        {ID_RIBBON_EXPANDIR, "go-down;arrow-down"},
        {ID_RIBBON_MINIMIZAR, "go-up;arrow-up"},
        {ids::AppAbout, "help-about"},
        {ids::AppExit, "application-exit"},
        {ID_OPCOES, "configure;preferences-system"},
        {ID_EXIBIR_NOTAS, "view-pim-notes;knotes"},
        {ID_BACKSTAGE_RECENTE, "document-open-recent"},
        {ID_BACKSTAGE_IMPRIMIR, "document-print"},
        {ID_BACKSTAGE_SALVAR_ENVIAR, "document-send;mail-send"},
    });
}

// Pulls in the shared command numbers so the file and edit commands read without a prefix.
kit::RibbonTabDef AbaPaginaInicial()
{
    using namespace ids;
    // Each group is given as its caption's number, then a launcher command (0 where the group
    // names none), then its controls. The print group uses FilePrint itself as its caption number,
    // so its caption comes from FilePrint's text. In the font group, inNewColumn starts a new
    // column of small icon-only controls. The clipboard and font groups are the only ones here
    // with launchers. Paste and cut carry the key tips V and X.
    return {
        ID_ABA_PAGINA_INICIAL,
        {
            {ID_GRUPO_MODELO, 0, Botoes({FileNew, FileOpen, FileSave, FileSaveAs})},
            {FilePrint, 0, Botoes({FilePrintSetup, FilePrint, FilePrintPreview})},
            {ID_GRUPO_AREA_TRANSFERENCIA,
             ID_LANCADOR_AREA_TRANSFERENCIA,
             {C::split(EditPaste, {C::button(EditPaste), C::button(EditPasteSpecial)}).withKeyTip(QStringLiteral("V")),
              C::button(EditCut, Pequeno).withKeyTip(QStringLiteral("X")), C::button(EditCopy, Pequeno),
              C::button(ID_FORMATAR_PINCEL, Pequeno)}},
            {ID_GRUPO_FONTE,
             ID_LANCADOR_FONTE,
             {C::combo(ID_FONTE_NOME, 82).editableCombo().withGalleryDropDown(ID_GALERIA_FONTE_NOME, 290, 508),
              C::combo(ID_FONTE_TAMANHO, 43).editableCombo().withGalleryDropDown(ID_GALERIA_FONTE_TAMANHO, 42, 272),
              C::button(ID_AUMENTAR_FONTE, SoIcone), C::button(ID_DIMINUIR_FONTE, SoIcone),
              C::popup(ID_MAIUSCULAS, {}, SoIcone).inNewColumn(),
              C::button(ID_LIMPAR_FORMATACAO, SoIcone).inNewColumn(), C::button(ID_NEGRITO, SoIcone).inNewColumn(),
              C::button(ID_ITALICO, SoIcone), C::split(ID_SUBLINHADO, {C::button(ID_SUBLINHADO)}, SoIcone),
              C::button(ID_TACHADO, SoIcone), C::button(ID_SUBESCRITO, SoIcone).inNewColumn(),
              C::button(ID_SOBRESCRITO, SoIcone), C::popup(ID_EFEITOS, {}, SoIcone).inNewColumn(),
              C::popup(ID_COR_REALCE, {C::gallery(ID_GALERIA_CORES_REALCE, 150, 92), C::button(ID_SEM_CORES)}, SoIcone),
              C::popup(ID_COR_FONTE,
                       {C::button(ID_COR_AUTOMATICA), C::gallery(ID_GALERIA_CORES, 170, 0), C::button(ID_MAIS_CORES)},
                       SoIcone)}},
            {ID_GRUPO_EDITAR_TEXTO,
             0,
             {C::split(EditFind, {C::button(EditFind), C::button(ID_IR_PARA)}, Pequeno),
              C::button(EditReplace, Pequeno),
              C::popup(
                  ID_SELECIONAR,
                  {C::button(EditSelectAll), C::button(ID_SELECIONAR_OBJETOS), C::button(ID_SELECIONAR_VARIOS_OBJETOS)},
                  Pequeno)
                  .always()}},
        }};
}

// The three data groups are large buttons in the listed order. The last group is the shared
// editing group, bound to the stage combo and to the ordinary add and delete commands.
kit::RibbonTabDef AbaEmpreendimento()
{
    return {ID_ABA_EMPREENDIMENTO,
            {
                {ID_GRUPO_EMPREENDIMENTO, 0, Botoes({ID_PROPRIEDADES, ID_DADOS_TERRENO})},
                {ID_GRUPO_VENDAS, 0, Botoes({ID_TABELA_PRODUTOS, ID_DADOS_VENDAS, ID_DADOS_RECEBIMENTOS})},
                {ID_GRUPO_OBRAS, 0,
                 Botoes({ID_TABELA_ITENS_CUB, ID_CUB_ETAPA, ID_TABELA_ITENS_FORA_CUB, ID_TABELA_OBRA_SIMILAR,
                         ID_TABELA_CRONOGRAMA_EXISTENTE, ID_DADOS_CRONOGRAMA})},
                GrupoEditar(ID_COMBO_ETAPA, ID_INCLUIR_DADOS, ID_INCLUIR_MULTIPLOS, ID_EXCLUIR_DADOS),
            }};
}

// Two groups of two large buttons each, one for the financing pair and one for the loan quantity
// and loan data commands.
kit::RibbonTabDef AbaFinanciamentos()
{
    // ID_GRUPO_EMPRESTIMOS is used again on the Results tab, so both tabs show the caption
    // "Empréstimos".
    return {ID_ABA_FINANCIAMENTOS,
            {
                {ID_GRUPO_FINANCIAMENTO, 0, Botoes({ID_DADOS_FIN_TERRENO, ID_DADOS_FIN_PRODUCAO})},
                {ID_GRUPO_EMPRESTIMOS, 0, Botoes({ID_QTDE_EMPRESTIMOS, ID_DADOS_EMPRESTIMOS})},
            }};
}

// The tax group holds the tax and discount-rate commands, and the rate-calculation group holds the
// two risk-adjusted rate commands.
kit::RibbonTabDef AbaTaxas()
{
    return {ID_ABA_TAXAS,
            {
                {ID_GRUPO_TAXAS_IMPOSTOS, 0, Botoes({ID_IMPOSTOS, ID_TAXA_DESCONTO})},
                {ID_GRUPO_CALCULAR_TAXAS, 0, Botoes({ID_TDAR, ID_TDAR_CAPM})},
                {ID_GRUPO_DESPESAS, 0, Faixa(ID_DESPESA_ESTANDE, ID_DESPESA_UNIDADES_NAO_VENDIDAS)},
            }};
}

// Like the Empreendimento tab, this ends with the shared editing group. Here it is bound to the
// swap-specific combo and to the swap add and delete commands, so the two tabs' editing buttons
// dispatch different commands.
kit::RibbonTabDef AbaPermutas()
{
    return {ID_ABA_PERMUTAS,
            {
                {ID_GRUPO_PERMUTA, 0, Faixa(ID_TABELA_PERMUTA_PRODUTOS, ID_DADOS_PERMUTA)},
                GrupoEditar(ID_COMBO_ETAPA_PERMUTA, ID_INCLUIR_DADOS_PERMUTA, ID_INCLUIR_MULTIPLOS_PERMUTA,
                            ID_EXCLUIR_DADOS_PERMUTA),
            }};
}

// Six groups, all large buttons. The cash-flow group puts the calculate command before the three
// result views.
kit::RibbonTabDef AbaResultados()
{
    return {ID_ABA_RESULTADOS,
            {
                {ID_GRUPO_SOBRE_TERRENO, 0, Botoes({ID_RES_TERRENO, ID_RES_FIN_TERRENO})},
                {ID_GRUPO_PRODUCAO_COMERCIALIZACAO, 0,
                 Botoes({ID_RES_VGV, ID_RES_VELOCIDADE_VENDAS, ID_RES_OBRAS, ID_RES_CRONOGRAMA, ID_RES_PERMUTAS,
                         ID_RES_DESPESAS, ID_RES_FIN_PRODUCAO})},
                {ID_GRUPO_SOBRE_RECEBIMENTO, 0, Botoes({ID_RES_RECEBIMENTOS})},
                {ID_GRUPO_EMPRESTIMOS, 0, Botoes({ID_RES_EMPRESTIMOS})},
                {ID_GRUPO_SOBRE_IMPOSTOS, 0, Botoes({ID_RES_IMPOSTOS, ID_RES_TAXAS_DESCONTO})},
                {ID_GRUPO_FLUXO_CAIXA, 0, Botoes({ID_CALCULAR, ID_RES_FLUXO_CAIXA, ID_RES_EFETIVOS, ID_RES_GRAFICOS})},
            }};
}

// One group whose buttons are every number from the define step to the results step. Inserting a
// new command number inside that range would add a button.
kit::RibbonTabDef AbaMonteCarlo()
{
    return {ID_ABA_MONTE_CARLO, {{ID_GRUPO_MONTE_CARLO, 0, Faixa(ID_MC_DEFINIR, ID_MC_RESULTADOS)}}};
}

// One group with the two export commands as large buttons.
kit::RibbonTabDef AbaRelatorios()
{
    return {ID_ABA_RELATORIOS, {{ID_GRUPO_EXPORTAR, 0, Botoes({ID_EXPORTAR_EXCEL, ID_EXPORTAR_PDF})}}};
}

// Builds the contents of the "Opções" pop-up. The submenus are named by literal text rather than
// by command number, so their captions come from no table entry. The state and font-size entries
// are radio items. The theme, backstage, icon and window entries are plain buttons, and separators
// split the lists.
std::vector<C> MenuOpcoes()
{
    return {
        C::submenu(
            QStringLiteral("Estilos"),
            {C::submenu(QStringLiteral("Visual Studio 2015"),
                        {C::radio(ID_ESTADO_FECHADO), C::radio(ID_ESTADO_ABERTO), C::radio(ID_ESTADO_DEPURACAO)}),
             C::separator(), C::button(ID_NOVO_BACKSTAGE), C::button(ID_OPCOES_TEMA)}),
        C::submenu(QStringLiteral("Fonte"),
                   {C::radio(ID_FONTE_SISTEMA), C::separator(), C::radio(ID_FONTE_NORMAL), C::radio(ID_FONTE_GRANDE),
                    C::radio(ID_FONTE_EXTRA_GRANDE), C::separator(), C::button(ID_AUTO_REDIMENSIONAR_ICONES),
                    C::button(ID_ESCALA_ALTA_DEFINICAO)}),
        C::separator(),
        C::button(ID_DIREITA_PARA_ESQUERDA),
        C::button(ID_ANIMACAO),
        C::button(ID_TRANSPARENCIA_JANELA),
        C::button(ID_TEMA_JANELAS),
    };
}

// Controls placed at the right end of the tab row. The options pop-up has number 0, so it gets its
// caption and icon through withText and withIcon rather than from the registered tables. The About
// button is marked always().
std::vector<C> ControlesLinhaAbas()
{
    return {
        C::button(ID_RIBBON_EXPANDIR, SoIcone).atRight(),
        C::button(ID_RIBBON_MINIMIZAR, SoIcone).atRight(),
        C::popup(0, MenuOpcoes(), Pequeno)
            .withText(QStringLiteral("Opções"))
            .withIcon(QStringLiteral("configure;preferences-system"))
            .atRight(),
        C::button(ids::AppAbout, Pequeno).always().atRight(),
    };
}

// Each item pairs a control with a flag. The flag is false for New and Open and true for the other
// four. Undo is a split whose drop-down holds a gallery and a label, both under the Undo command's
// own number.
std::vector<kit::QuickAccessItemDef> AcessoRapido()
{
    return {
        {C::button(ids::FileNew), false},
        {C::button(ids::FileOpen), false},
        {C::button(ids::FileSave), true},
        {C::split(ids::EditUndo, {C::gallery(ids::EditUndo, 120, 0), C::label(ids::EditUndo)}), true},
        {C::button(ids::FilePrint), true},
        {C::button(ID_CALCULAR), true},
    };
}

// The two commands offered by the quick access bar's own menu: toggle the ribbon, and customise
// the bar.
std::vector<quadro::CommandId> ComandosMenuAcessoRapido()
{
    return {ID_RIBBON_ALTERNAR_ACESSO_RAPIDO, ID_PERSONALIZAR_ACESSO_RAPIDO};
}

// Assembles the whole ribbon description. Each builder returns a fresh value, so calling Fita
// again yields an independent copy of the definition.
kit::RibbonDef Fita()
{
    kit::RibbonDef f;
    f.applicationButton = ID_BOTAO_APLICACAO;
    // The tabs appear in the order of this list, with the Home tab first.
    f.tabs = {AbaPaginaInicial(), AbaEmpreendimento(), AbaFinanciamentos(), AbaTaxas(),
              AbaPermutas(),      AbaResultados(),     AbaMonteCarlo(),     AbaRelatorios()};
    f.tabRowControls = ControlesLinhaAbas();
    f.quickAccess = AcessoRapido();
    return f;
}

// Pairs each key sequence with the command it dispatches. Some commands have two keys: copy
// (Ctrl+C, Ctrl+Insert), paste (Ctrl+V, Shift+Insert), cut (Ctrl+X, Shift+Delete) and undo
// (Ctrl+Z, Alt+Backspace). Ctrl+F1 appears three times, once for each of the ribbon's minimise,
// toggle and expand commands.
std::vector<kit::RibbonShortcutManager::Entry> Aceleradores()
{
    using namespace ids;
    // Turns a modifier-and-key combination into a QKeySequence, so that each row can be written as
    // a single Qt::CTRL | Qt::Key_… expression.
    auto tecla = [](QKeyCombination k) { return QKeySequence(k); };
    return {
        {tecla(Qt::CTRL | Qt::Key_A), EditSelectAll},
        {tecla(Qt::CTRL | Qt::Key_C), EditCopy},
        {tecla(Qt::CTRL | Qt::Key_F), EditFind},
        {tecla(Qt::CTRL | Qt::Key_H), EditReplace},
        {tecla(Qt::CTRL | Qt::Key_N), FileNew},
        {tecla(Qt::CTRL | Qt::Key_O), FileOpen},
        {tecla(Qt::CTRL | Qt::Key_P), FilePrint},
        {tecla(Qt::CTRL | Qt::Key_S), FileSave},
        {tecla(Qt::CTRL | Qt::Key_V), EditPaste},
        {tecla(Qt::ALT | Qt::Key_Backspace), EditUndo},
        {tecla(Qt::SHIFT | Qt::Key_Delete), EditCut},
        {tecla(Qt::Key_Escape), ID_CANCELAR_MODO},
        {tecla(Qt::CTRL | Qt::Key_F1), ID_RIBBON_MINIMIZAR},
        {tecla(Qt::CTRL | Qt::Key_F1), ID_RIBBON_ALTERNAR},
        {tecla(Qt::CTRL | Qt::Key_F1), ID_RIBBON_EXPANDIR},
        {tecla(Qt::Key_F3), EditRepeat},
        {tecla(Qt::Key_F6), NextPane},
        {tecla(Qt::SHIFT | Qt::Key_F6), PrevPane},
        {tecla(Qt::CTRL | Qt::Key_Insert), EditCopy},
        {tecla(Qt::SHIFT | Qt::Key_Insert), EditPaste},
        {tecla(Qt::ALT | Qt::Key_Return), ID_PROPRIEDADES_ALT_ENTER},
        {tecla(Qt::CTRL | Qt::Key_X), EditCut},
        {tecla(Qt::CTRL | Qt::Key_Z), EditUndo},
    };
}

} // namespace FitaMontivel
