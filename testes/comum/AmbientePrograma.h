#pragma once

// What the program tests share: the recording services, a scratch folder, copies of the example model, and a
// reader of written files through openpyxl (independent of our engine).

#include "plataforma/quadro/Services.h"
#include "testes/comum/FixedClock.h"
#include "testes/comum/MemoryClipboard.h"
#include "testes/comum/MemorySettings.h"
#include "testes/comum/RecordingFileDialogService.h"
#include "testes/comum/RecordingMessageService.h"
#include "testes/comum/RecordingPrintService.h"
#include "testes/comum/RecordingShellService.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct ServicosGravados {
    quadro::RecordingMessageService mensagens;
    quadro::RecordingFileDialogService arquivos{&mensagens};
    quadro::RecordingShellService shell;
    quadro::MemorySettings settings;
    quadro::MemoryClipboard clipboard;
    quadro::RecordingPrintService impressao;
    quadro::FixedClock relogio;

    quadro::Services servicos() { return {&mensagens, &arquivos, &shell, &settings, &clipboard, &impressao, &relogio}; }
};

// A copy of the example model at `destino` (folders created); false when the example is missing.
bool CopiarExemplo(const QString& destino);

// Runs a Python snippet with openpyxl over the workbook at `caminho` (bound to `wb`); its printed output, trimmed.
// The snippet's failure shows as "ERRO: ..." in the result.
QString Openpyxl(const QString& caminho, const QString& codigo);

QString Utf8(const char* texto);

// The first line of each message: the message itself, without the reason a failure adds below it.
QStringList PrimeirasLinhas(const QStringList& mensagens);

// A file with these bytes (a stand-in for someone else's file, or a damaged model).
bool Escrever(const QString& caminho, const QByteArray& bytes);

#include <ostream>

// Readable failure output for Qt texts.
inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }
inline void PrintTo(const QStringList& textos, std::ostream* os)
{
    *os << '{';
    for (const QString& t : textos) *os << " \"" << t.toStdString() << '"';
    *os << " }";
}
