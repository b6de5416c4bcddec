/*
 * Builds a demonstration ribbon from three tables tied together by numeric ids: a string table of
 * texts, a ribbon definition whose tabs, groups and controls name those ids, and icon names
 * registered by id in an action registry. The three functions share no state; the same number
 * names one entry in each, so a control added to the ribbon needs its text under the same id here.
 * Some ids sit in fewer tables, such as 57602 and 57665, which have text and an icon but are
 * placed in no tab.
 */
#include "testes/comum/DemoFita.h"

namespace demo {

using kit::RibbonControlDef;
using kit::RibbonControlSize;
using C = kit::RibbonControlDef;

// Texts by id; several pack two parts separated by a newline, some with an empty first part, and
// one text may sit under two ids (1010 repeats 57603's).
quadro::StringTable Textos()
{
    quadro::StringTable t;
    // The entries after the backstage comment have text but no place in the tabs that Fita
    // defines.
    t.add({
        {5032, "Click aqui para acessar as opções de Criar / Abrir / Salvar e Imprimir o modelo\n&Modelo"},
        {10000, "&Página Inicial"},
        {10017, "Empreendimento"},
        {10019, "\nTaxas, Impostos e Despesas"},
        {10025, "Resultados"},
        {10100, "\nModelo"},
        {10101, "\n&Área de Transferência"},
        {10105, "\n&Editar"},
        {57636, "Localizar o texto especificado\nLocalizar"},
        {12060, "Ir para"},
        {57641, "Replace specific text with different text\nSubstituir"},
        {12061, "\nSelecionar"},
        {57642, "Selecionar todo o documento\nSelecionar tudo"},
        {12062, "&Select Objects"},
        {1018, "Empreendimento"},
        {10211, "Editar"},
        {11026, "Sobre o Fluxo de Caixa"},
        {1023, "Selecione o Regime de Tributação, indique as alíquotas e as Taxas para os Tributos e Impostos\nTaxas e "
               "Impostos"},
        {1022, "Calcular Taxas de Desconto\nCalcular Taxas"},
        {57600, "Criar um novo modelo\nNovo"},
        {57601, "Abrir um modelo existente\nAbrir"},
        {57603, "Salvar o modelo ativo\nSalvar"},
        {57604, "Salvar o modelo ativo com um novo nome\nSalvar Como"},
        {57607, "Selecionar a impressora, número de cópias e outras opções de impressão\nImprimir"},
        {57637, "Inserir o conteúdo da área de transferência\nColar"},
        {57639, "Insert Clipboard contents with options\nColar E&special"},
        {57635, "Recortar a seleção e colocar na área de transferência\nRecortar"},
        {57634, "Copiar a seleção para a área de transferência\nCopiar"},
        {12001, "Copy formatting from one place and apply it to another\nFormatar Pincel"},
        {57643, "Undo the last action\nDesfazer"},
        {12588, "Insira as Propriedades do Modelo, incluindo a Data do Estudo e Data do Trabalho\nPropriedades"},
        {12052, "Insira as informações sobre a aquisição do Terreno (Imóvel)\nConfigurar"},
        {10027, "Selecione a Etapa"},
        {12571, "Selecione Etapa\nSelecione a Etapa"},
        {25054, "Incluir um ou mais dados no modelo\nIncluir dados"},
        {25055, "Inserir múltiplos dados"},
        {25059, "Excluir um ou mais dados do modelo\nExcluir Dados"},
        {12587, "Selecione o regime de tributação e informe as aliquotas para todos os tributos\nTaxas e Impostos"},
        {12594, "Selecione a Taxa de Desconto do Fluxo de Caixa\nTaxa Desconto"},
        {12619, "Calcular a Taxa de Desconto ajustada ao Risco\nTDAR"},
        {12638, "Calcular a Taxa de Desconto ajustada ao Risco\nTDAR CAPM"},
        {12613, "Gerar Fluxo de Caixa\nCalcular o Fluxo de Caixa"},
        {12614, "Resultados sobre o Fluxo de Caixa\nFluxo de Caixa"},
        {12615, "Resultados Efetivos\nResultados Efetivos"},
        {12617, "Resultdos Gráficos\nGráficos"},
        {1029,
         "Show the Ribbon so that it is always expanded even after you click a command.\nExpandir a Faixa de Opções"},
        {1030, "Show only the tab names on the Ribbon.\nMinimizar a Faixa de Opções"},
        {57664, "Sobre"},
        {32855, "Padrão Sistemas"},
        {32856, "Normal"},
        {32857, "Grande"},
        {32819, "Animação"},
        // backstage
        {57602, "Fechar o modelo ativo\nFechar"},
        {1010, "Salvar o modelo ativo\nSalvar"},
        {1011, "Salvar o modelo ativo com novo nome\nSalvar como"},
        {1009, "Recente"},
        {1008, "&Imprimir"},
        {1012, "Salvar && Envia&r"},
        {12313, "\nExibir Notas"},
        {32853, "Op&ções"},
        {57665, "Finalizar o programa; exibe a opção de salvar o modelo\nSair"},
    });
    return t;
}

// Every non-zero id given here to a tab, group or control has text in Textos; the application
// button takes one as well.
kit::RibbonDef Fita()
{
    kit::RibbonDef f;
    f.applicationButton = 5032;
    // Each tab is its id with a list of groups; each group is its id, a second number (12000 for
    // the clipboard group, 0 elsewhere) and its controls. In the tabs, each split lists its own id
    // again as its first item.
    f.tabs = {
        {10000,
         {
             {10100, 0, {C::button(57600), C::button(57601), C::button(57603), C::button(57604)}},
             {10101,
              12000,
              {C::split(57637, {C::button(57637), C::button(57639)}).withKeyTip(QStringLiteral("V")),
               C::button(57635, RibbonControlSize::Small).withKeyTip(QStringLiteral("X")),
               C::button(57634, RibbonControlSize::Small), C::button(12001, RibbonControlSize::Small)}},
             {10105,
              0,
              {C::split(57636, {C::button(57636), C::button(12060)}, RibbonControlSize::Small),
               C::button(57641, RibbonControlSize::Small),
               C::popup(12061, {C::button(57642), C::button(12062)}, RibbonControlSize::Small).always()}},
         }},
        {10017,
         {
             {1018, 0, {C::button(12588), C::button(12052)}},
             {10211,
              0,
              {C::label(10027), C::combo(12571, 100), C::label(0),
               C::split(25054, {C::button(25054), C::button(25055)}), C::split(25059, {C::button(25059)})}},
         }},
        {10019,
         {
             {1023, 0, {C::button(12587), C::button(12594)}},
             {1022, 0, {C::button(12619), C::button(12638)}},
         }},
        {10025, {{11026, 0, {C::button(12613), C::button(12614), C::button(12615), C::button(12617)}}}},
    };
    // All four sit at the right of the tab row; the options popup has id 0, so its text and icon
    // are given directly, and its font submenu holds three radio items split by a separator.
    f.tabRowControls = {
        C::button(1029, RibbonControlSize::IconOnly).atRight(),
        C::button(1030, RibbonControlSize::IconOnly).atRight(),
        C::popup(
            0,
            {C::submenu(QStringLiteral("Fonte"), {C::radio(32855), C::separator(), C::radio(32856), C::radio(32857)}),
             C::separator(), C::button(32819)},
            RibbonControlSize::Small)
            .withText(QStringLiteral("Opções"))
            .withIcon(QStringLiteral("configure"))
            .atRight(),
        C::button(57664, RibbonControlSize::Small).withIcon(QStringLiteral("help-about")).always().atRight(),
    };
    // Each quick-access entry pairs a control with a flag, false for the first two and true for
    // the rest; the undo entry is a split holding only a gallery.
    f.quickAccess = {
        {C::button(57600), false}, {C::button(57601), false},
        {C::button(57603), true},  {C::split(57643, {C::gallery(0, 120, 80)}), true},
        {C::button(57607), true},  {C::button(12613), true},
    };
    return f;
}

// Icon names by id, set all at once on the registry; some values join several names with
// semicolons in one string.
void Icones(kit::RibbonActionRegistry& r)
{
    r.setIconNames({
        {57600, "document-new"},
        {57601, "document-open"},
        {57603, "document-save"},
        {57604, "document-save-as"},
        {57607, "document-print"},
        {57637, "edit-paste"},
        {57639, "edit-paste"},
        {57635, "edit-cut"},
        {57634, "edit-copy"},
        {57636, "edit-find"},
        {57641, "edit-find-replace"},
        {12061, "edit-select;edit-select-all"},
        {12001, "format-fill-color;draw-brush"},
        {57643, "edit-undo"},
        {12588, "document-properties"},
        {12052, "view-financial-account-real-estate;go-home;user-home"},
        {25054, "list-add"},
        {25055, "list-add"},
        {25059, "list-remove"},
        {12587, "view-financial-list;accessories-calculator"},
        {12594, "office-chart-line;view-statistics"},
        {12619, "office-chart-area;view-statistics"},
        {12638, "office-chart-area-stacked;view-statistics"},
        {12613, "accessories-calculator;system-run"},
        {12614, "view-financial-transfer;office-chart-bar"},
        {12615, "view-financial-list;view-list-details"},
        {12617, "office-chart-pie;office-chart-bar"},
        {1029, "go-down;arrow-down"},
        {1030, "go-up;arrow-up"},
        {57602, "document-close"},
        {57665, "application-exit"},
    });
}

} // namespace demo
