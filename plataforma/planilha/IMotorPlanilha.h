#pragma once

// The workbook engine's interfaces. The program binds one engine object for the whole run through the exported
// function `Start` of libplanilha.so. Rows and columns are 1-based. Every failure raises ErroPlanilha.
//
// Texts cross this boundary as UTF-8.

#include "plataforma/planilha/ErroPlanilha.h"
#include "plataforma/planilha/IGraficoPlanilha.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class IPlanilha;
class IPastaTrabalho;

// What a cell holds. Doubles with NaN or infinite values are stored as error cells and read back as such.
enum class TipoCelula {
    Vazia,
    Numero,
    Texto,
    Erro,
    Formula
};

class ICelula {
public:
    virtual ~ICelula() = default;
    // Empties the cell and keeps its format.
    virtual void Limpar() = 0;
};

// A block of cells of one worksheet.
class IIntervalo {
public:
    virtual ~IIntervalo() = default;
    // Copies the block so that its top-left cell lands on (linha, coluna). Mode 3 copies formats and contents:
    // values, cell formats, merges inside the block and formulas with their relative references moved.
    virtual void CopiarPara(int linha, int coluna, int modo) = 0;
    // Merges the block into one cell; returns the block.
    virtual std::shared_ptr<IIntervalo> Mesclar() = 0;
};

// Whole rows of one worksheet.
class IIntervaloLinhas {
public:
    virtual ~IIntervaloLinhas() = default;
    // Inserts n copies of the row (format, height, merges and content) below it; every row under it moves down
    // by n, and with it merges, drawings, defined names and the references of every formula and chart of the
    // workbook (ranges that span the insertion grow).
    virtual void Inserir(int n) = 0;
};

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

    // A number for the text the cell holds, for a reader that converts each text once and keeps the conversion
    // between reads: while the program runs, no other text ever gets that number, and a cell written anew gets a
    // new one (equal texts may still have different numbers). 0 for a cell without text, or where the workbook
    // cannot tell; the reader then goes by the text itself.
    virtual std::uint64_t IdentidadeTexto(int /*linha*/, int /*coluna*/) const { return 0; }

    // Cell writes taken back whole, for a store that must land whole or not at all. From IniciarReversivel on,
    // every GravarTexto, GravarInteiro and GravarReal keeps what its cell held: room for `celulas` of them is taken
    // there (more take theirs as they come, before their cell changes), so that DesfazerReversivel puts every cell
    // back as it was, the last first, allocating nothing: memory running out cannot stop it halfway.
    // ConcluirReversivel keeps the writes. No other change to the worksheet may come in between: GravarFormula is
    // refused there (ArgumentoInvalido), the cell left as it was.
    virtual void IniciarReversivel(std::size_t celulas) = 0;
    virtual void DesfazerReversivel() noexcept = 0;
    virtual void ConcluirReversivel() noexcept = 0;

    // Report operations. Every write keeps the cell's format. An empty text leaves the cell blank, so formulas
    // over it see an empty cell, not a text.
    virtual std::shared_ptr<ICelula> Celula(int linha, int coluna) = 0;
    // A formula in the Portuguese dialect: function names in Portuguese ("SOMA", "MÁXIMO", "SE") or in English
    // ("NPV"), ";" between arguments, "," as the decimal mark ("=SOMA(A1:A3;2,5)"). It is stored in the file's
    // own form without a result, and the workbook is marked to be recalculated when it is opened.
    virtual void GravarFormula(int linha, int coluna, std::string_view formula) = 0;
    // The formula of the cell as the file stores it ("=SUM(A1:A3,2.5)"), or "" when it holds none.
    virtual std::string LerFormula(int linha, int coluna) const = 0;
    // "22:22" (or "22"): that row.
    virtual std::shared_ptr<IIntervaloLinhas> Linhas(std::string_view referencia) = 0;
    // "C9:N21", "A1" (A1 style, "$" allowed) or "R4C5:R5C5" (R1C1 style).
    virtual std::shared_ptr<IIntervalo> Intervalo(std::string_view referencia) = 0;
    // Column widths in characters of the default font, as the file stores them.
    virtual double LerLarguraColuna(int coluna) const = 0;
    virtual void GravarLarguraColuna(int coluna, double largura) = 0;
    // A chart of the type (see IGraficoPlanilha.h) anchored over the cells (linha1, coluna1) to (linha2, coluna2).
    virtual std::shared_ptr<IGrafico> AdicionarGrafico(int tipo, int linha1, int coluna1, int linha2, int coluna2) = 0;
};

class IOpcoesMotor {
public:
    virtual ~IOpcoesMotor() = default;

    // From now on a file with this extension (without the dot) is read and written in the format of the code.
    // Code 4 is the .xlsx workbook format.
    virtual void RegistrarExtensao(std::string_view extensao, int codigoFormato) = 0;

    // True when a workbook can be written to a file of this extension (without the dot): "xlsx" and "pdf"
    // always, "xls" only where LibreOffice is installed to convert to it.
    virtual bool PodeGravar(std::string_view extensao) const = 0;

    // While LibreOffice converts a workbook being written to ".xls", called about every 50 ms on the thread that
    // writes it (a workbook opened earlier included); empty: nothing is called.
    virtual void DefinirEspera(std::function<void()> aoEsperar) = 0;
};

class IPastaTrabalho {
public:
    virtual ~IPastaTrabalho() = default;

    virtual void DefinirConfiguracao(int valor) = 0; // the workbook setting applied once to a new workbook
    // Settings a report makes right after opening and before closing; the engine writes the same cells with or
    // without them.
    virtual void DefinirModo(int modo) = 0;
    virtual void DefinirOpcao(int opcao) = 0;
    virtual void Concluir() = 0;

    virtual std::shared_ptr<IPlanilha> AdicionarPlanilha(std::string_view nome) = 0;
    virtual int QtdPlanilhas() const = 0;
    virtual std::shared_ptr<IPlanilha> PlanilhaPorNome(std::string_view nome) = 0;
    virtual std::shared_ptr<IPlanilha> PlanilhaPorIndice(int indice) = 0; // 1-based

    // Writes the whole workbook to its output path and closes it. The only operation that writes a file. The
    // file is written beside the target and renamed over it, so a failed write leaves the old file intact.
    // The output's extension decides the format: ".xlsx" (or a registered one), ".pdf" (worksheet 1 on one
    // page) or ".xls" (the .xlsx converted by LibreOffice).
    // After Fechar, the workbook and its worksheets raise PonteiroInvalido.
    virtual void Fechar() = 0;
    // Writes the whole workbook, in its own format, to another path (safely, like Fechar) and binds it there: the
    // workbook stays open and a later Fechar writes the new path. A failure leaves the workbook bound where it was
    // and every file as it was. The old output path is not written.
    virtual void GravarComo(const std::string& caminho) = 0;
    // The workbook as the last GravarComo wrote it, read from the very file written (held open since), never from
    // the path: another program may have put its own file there meanwhile. Bound to the same output path. Once
    // only, the file is let go after it; null when there is nothing to read back (no GravarComo since, or a
    // format the engine does not read).
    virtual std::shared_ptr<IPastaTrabalho> ReabrirGravada() { return nullptr; }
    // Whether anything the file would hold changed since the workbook was read or last written: a cell written
    // with another value, a width, a merge, a chart, rows. Writing a cell's own value again changes nothing. A
    // workbook that cannot tell answers true, so a caller never drops a change.
    virtual bool Alterada() const { return true; }
    // What the last Fechar or GravarComo could not keep of the file it replaced (its group, in a folder shared by
    // a group), in words for the user; empty when everything was kept. Still answers after Fechar.
    virtual std::string AvisoGravacao() const { return {}; }
};

class IMotorPlanilha {
public:
    virtual ~IMotorPlanilha() = default;

    virtual IOpcoesMotor& Opcoes() = 0;

    // An empty workbook bound to the path; nothing is written until Fechar.
    virtual std::shared_ptr<IPastaTrabalho> NovaPasta(const std::string& caminho) = 0;
    // The input file's workbook opened for update; Fechar writes it to the output path. Everything the file
    // holds is kept: formats, merges, widths, heights, defined names, page setup, drawings and any part the
    // engine does not know.
    virtual std::shared_ptr<IPastaTrabalho> AbrirPasta(const std::string& entrada, const std::string& saida) = 0;
};

// The library's one export. Returns a new engine object that the caller owns (delete through the base), or null
// when the engine cannot start.
extern "C" IMotorPlanilha* Start();
using FuncaoStart = IMotorPlanilha* (*)();
