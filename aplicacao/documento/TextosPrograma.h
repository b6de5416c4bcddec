/*
 * Holds the program shell's user-facing texts as UTF-8 C-string constants, plus the
 * newline-separated document template fields. Two of the constants are aliases of the editor's own
 * texts. Texts with %1 take a path or file from the caller.
 */
#pragma once

// The program shell's own texts (UTF-8), in one place.

#include "editor/TextosEditor.h"

// The application title text.
inline constexpr const char* kTituloAplicacao = "Montivel v2";
// Shown when the file-access library fails to start; the text asks for a reinstall.
inline constexpr const char* kMsgFalhaMotor =
    "Não foi possível inicializar a biblioteca de acesso aos arquivos. Favor reinstalar o Montivel.";
// Shown when the editor library cannot be loaded; the text also asks for a reinstall.
inline constexpr const char* kMsgFalhaEditor =
    "Não foi possível carregar a DLL Corvimed.dll. Favor reinstalar o Montivel.";
// %1 in this text and the next takes the file handed to an instance already running on this
// screen. This one is for a confirmed hand-over, the next for one left unconfirmed.
inline constexpr const char* kMsgArquivoEntregue =
    "Montivel: o Montivel já está aberto nesta tela; o arquivo %1 foi aberto nele.";
inline constexpr const char* kMsgArquivoNaoConfirmado =
    "Montivel: o Montivel já está aberto nesta tela, mas não confirmou a abertura do arquivo %1.";
// The same words whichever side lacks the function.
inline constexpr const char* kMsgIndisponivel = kMsgFuncaoIndisponivel;

// Plain save failure; the next text is the access-denied form.
inline constexpr const char* kMsgFalhaSalvar = "Não foi possível salvar o modelo.";
inline constexpr const char* kMsgFalhaSalvarAcesso = "Não foi possível salvar o modelo. Acesso negado.";
// Alias of the editor's text, so a failed creation reads the same on both sides.
inline constexpr const char* kMsgFalhaCriar = kMsgNaoFoiPossivelCriar;
// Rejects a target file that another open document already uses as its model.
inline constexpr const char* kMsgModeloDeOutroDocumento =
    "O arquivo escolhido é o modelo de outro documento aberto no Montivel. Feche esse documento ou escolha outro "
    "nome.";
// %1 takes the write-protected model file; the text points to Save As as the way out.
inline constexpr const char* kMsgSomenteLeitura =
    "O arquivo do modelo está protegido contra gravação:\n%1\nAs alterações não poderão ser gravadas nele. Use "
    "\"Salvar Como\" para gravar o modelo em outro lugar.";
// %1 takes the path that could not be written. The text spells out the three answers: Yes saves
// under another name, No closes without writing, Cancel keeps the model open.
inline constexpr const char* kPerguntaFalhaFechar =
    "Não foi possível gravar o modelo em\n%1\nDeseja salvar o modelo com outro nome?\n\n\"Não\" fecha o modelo "
    "sem gravar as alterações; \"Cancelar\" o mantém aberto, sem perder nada.";
// %1 takes the file that was left as it was.
inline constexpr const char* kMsgFechadoSemGravar =
    "O modelo foi fechado sem gravar as alterações; o arquivo\n%1\ncontinua como estava.";
// A question about saving now, for unsaved table edits.
inline constexpr const char* kPerguntaAlteracoesTabela =
    "Existem alterações não salvas. Deseja salvar o documento agora?";
// Shown when no mail client is available; the text names xdg-email as the command that was not
// found.
inline constexpr const char* kMsgSemClienteEmail =
    "Nenhum programa de correio eletrônico está disponível para enviar o modelo (o comando xdg-email não foi "
    "encontrado).";
// %1 takes the address that no browser could open.
inline constexpr const char* kMsgSemNavegador =
    "Não foi possível abrir o endereço\n%1\nNenhum navegador de internet está disponível neste computador.";
// %1 takes the path the report was written to when no program opened it.
inline constexpr const char* kMsgRelatorioNaoAberto =
    "O relatório foi gravado em:\n%1\nNenhum programa deste computador abriu o arquivo: abra-o pelo gerenciador de "
    "arquivos com um programa que leia este tipo de arquivo.";
inline constexpr const char* kMsgFalhaEmail = "Não foi possível iniciar o programa de correio eletrônico.";

// The texts for the three exchange tables when they have no entries; each points to where those
// items are defined.
inline constexpr const char* kMsgSemProdutosPermuta =
    "Não existem produtos cadastrados para permuta. \nDefina os produtos do empreendimento.";
inline constexpr const char* kMsgSemItensCUBPermuta =
    "Não existem itens no CUB cadastrados para permuta. \nDefina os itens do orçamento de obras.";
inline constexpr const char* kMsgSemItensForaCUBPermuta =
    "Não existem itens (fora) do CUB cadastrados para permuta. \nDefina os itens do orçamento de obras.";

// The start dialog.
inline constexpr const char* kTituloDialogoInicial = "Bem Vindo ao Montivel Windows";
inline constexpr const char* kEnderecoAjuda = "https://www.kembar.com.br/montivel/ajuda";
inline constexpr const char* kEnderecoSite = "https://www.kembar.com.br";
inline constexpr const char* kEnderecoSuporte = "mailto:suporte@kembar.com.br";
inline constexpr const char* kTextoLinkSite = "Kembar";
inline constexpr const char* kTextoLinkSuporte = "suporte@kembar.com.br";

// Document template strings: window title, document name, file-new name, filter name, extension, type id, type
// name.
inline constexpr const char* kModeloDocumento =
    "\nMontivel\nMontivel\nModelos do Montivel (*.mvlx)\n.mvlx\nMontivel2.Document\nModelo do Montivel";
// Has the same seven newline-separated fields as kModeloDocumento, also with an empty window
// title. It fills only the document and file-new names and leaves the filter, extension and type
// fields empty, so it declares no file type.
inline constexpr const char* kModeloJanelas = "\nMontivel\nMontivel\n\n\n\n";
