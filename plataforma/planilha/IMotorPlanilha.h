#pragma once

// The workbook engine's interfaces. The program binds one engine object for the whole run through the exported
// function `Start` of libplanilha.so. Rows and columns are 1-based. Every failure raises ErroPlanilha.
//
// Texts cross this boundary as UTF-8.

#include "plataforma/planilha/ErroPlanilha.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class IPlanilha;
class IPastaTrabalho;

// What a cell holds. Doubles with NaN or infinite values are stored as error cells and read back as such.
enum class TipoCelula { Vazia, Numero, Texto, Erro };

class IPlanilha {
public:
    virtual ~IPlanilha() = default;

    virtual std::string Nome() const = 0;

    // Cell rules: a cell holds the last value written; a value read back equals the value written (doubles bit
    // for bit); a never-written cell reads as 0 or as an empty text; a double with an integral value reads back as
    // that integer. Reading never parses text: a text cell reads as 0 through the numeric getters.
    virtual void GravarTexto(int linha, int coluna, std::string_view texto) = 0;
    virtual std::string LerTexto(int linha, int coluna) const = 0;
    virtual void GravarInteiro(int linha, int coluna, std::int32_t valor) = 0;
    virtual std::int32_t LerInteiro(int linha, int coluna) const = 0;
    virtual void GravarReal(int linha, int coluna, double valor) = 0;
    virtual double LerReal(int linha, int coluna) const = 0;

    virtual TipoCelula Tipo(int linha, int coluna) const = 0;
};

class IOpcoesMotor {
public:
    virtual ~IOpcoesMotor() = default;

    // From now on a file with this extension (without the dot) is read and written in the format of the code.
    // Code 4 is the .xlsx workbook format.
    virtual void RegistrarExtensao(std::string_view extensao, int codigoFormato) = 0;
};

class IPastaTrabalho {
public:
    virtual ~IPastaTrabalho() = default;

    virtual void DefinirConfiguracao(int valor) = 0; // the workbook setting applied once to a new workbook

    virtual std::shared_ptr<IPlanilha> AdicionarPlanilha(std::string_view nome) = 0;
    virtual int QtdPlanilhas() const = 0;
    virtual std::shared_ptr<IPlanilha> PlanilhaPorNome(std::string_view nome) = 0;
    virtual std::shared_ptr<IPlanilha> PlanilhaPorIndice(int indice) = 0; // 1-based

    // Writes the whole workbook to its output path and closes it. The only operation that writes a file. The
    // file is written beside the target and renamed over it, so a failed write leaves the old file intact.
    // After Fechar, the workbook and its worksheets raise PonteiroInvalido.
    virtual void Fechar() = 0;
};

class IMotorPlanilha {
public:
    virtual ~IMotorPlanilha() = default;

    virtual IOpcoesMotor& Opcoes() = 0;

    // An empty workbook bound to the path; nothing is written until Fechar.
    virtual std::shared_ptr<IPastaTrabalho> NovaPasta(const std::string& caminho) = 0;
    // The input file's workbook opened for update; Fechar writes it to the output path.
    virtual std::shared_ptr<IPastaTrabalho> AbrirPasta(const std::string& entrada, const std::string& saida) = 0;
};

// The library's one export. Returns a new engine object that the caller owns (delete through the base), or null
// when the engine cannot start.
extern "C" IMotorPlanilha* Start();
using FuncaoStart = IMotorPlanilha* (*)();
