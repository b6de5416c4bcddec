#pragma once

#include <stdexcept>
#include <string>

// Status of a failed engine operation. The engine raises every failure as ErroPlanilha carrying one of these and
// the interface that failed, so a caller can report why without parsing the message.
enum class StatusPlanilha {
    Ok = 0,
    PonteiroInvalido,   // an operation asked of an object the engine did not return (or already closed)
    ArgumentoInvalido,  // row/column out of range, empty name, duplicate sheet name, unknown extension...
    NaoEncontrado,      // no worksheet of that name or index
    ArquivoInacessivel, // the file cannot be opened, created or renamed
    FormatoInvalido,    // not a workbook: not a zip, missing parts, bad XML, absurd sizes
    EscritaFalhou,      // writing the output failed (disk full, missing folder); the old file is left intact
    AcessoNegado,       // the user may not write there (a write-protected file or folder); nothing was changed
    NaoSuportado,       // an output format the engine cannot write
};

const char* NomeStatusPlanilha(StatusPlanilha status);

// What a failed system call means, in words for the user ("acesso negado", "disco cheio"...).
std::string TextoErroSistema(int erro);

class ErroPlanilha : public std::runtime_error {
public:
    ErroPlanilha(StatusPlanilha status, std::string interface, const std::string& detalhe);

    StatusPlanilha Status() const { return m_status; }
    const std::string& Interface() const { return m_interface; }
    // The reason alone, in Portuguese and without the status and interface: what the user is told. what() says
    // the same (or the status in words when there is no detail), so a handler that knows nothing of the engine
    // shows no internal name either.
    const std::string& Detalhe() const { return m_detalhe; }

private:
    StatusPlanilha m_status;
    std::string m_interface;
    std::string m_detalhe;
};
