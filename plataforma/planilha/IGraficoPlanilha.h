#pragma once

// The chart objects of the workbook engine, reached from the chart that IPlanilha::AdicionarGrafico returns.
// Every getter returns a new handle to a part of the same chart; handles stay valid while the workbook is open.
// Every failure raises ErroPlanilha.
//
// Chart types: 3 line; 4 columns with lines (the first series as columns, the others as lines; a group whose
// property 10 is 1 goes to the secondary value axis); 6 pie with data labels; 11 scatter.
//
// Colours are 24-bit values 0xRRGGBB. Range and cell references are texts as formulas write them, in the
// Portuguese dialect or the file's own (a union of areas separated by ";"), such as "'Plan 1'!$A$10:$A$40".
//
// Numbered properties: some settings are known only by a number. Each object accepts the numbers listed beside
// it and raises ArgumentoInvalido for any other. What each number means is written in CGrafico.cpp.

#include <cstdint>
#include <memory>
#include <string_view>

class IFonteGrafico {
public:
    virtual ~IFonteGrafico() = default;
    virtual void DefinirNome(std::string_view nome) = 0; // "+mn-lt": the theme's minor Latin font
    virtual void DefinirTamanho(double pontos) = 0;
    virtual void DefinirCor(std::int32_t rgb) = 0;
    virtual void DefinirPropriedade(int numero, int valor) = 0; // 12
};

class IOrientacaoTexto {
public:
    virtual ~IOrientacaoTexto() = default;
    virtual void DefinirRotacao(int graus) = 0;
    virtual void DefinirPropriedade(int numero, int valor) = 0; // 8, 10
};

class ILinhaGrafico {
public:
    virtual ~ILinhaGrafico() = default;
    virtual void DefinirCor(std::int32_t rgb) = 0;
    virtual void DefinirPropriedade(int numero, int valor) = 0; // 8, 10, 14
};

class ICorPreenchimento {
public:
    virtual ~ICorPreenchimento() = default;
    virtual void DefinirCor(std::int32_t rgb) = 0;
    virtual void DefinirPropriedade(int numero, int valor) = 0; // 8
};

class IPreenchimentoGrafico {
public:
    virtual ~IPreenchimentoGrafico() = default;
    virtual std::shared_ptr<ICorPreenchimento> Cor() = 0;
    virtual void DefinirPropriedade(int numero, int valor) = 0; // 8
};

class IMarcadorGrafico {
public:
    virtual ~IMarcadorGrafico() = default;
    virtual void DefinirPropriedade(int numero, int valor) = 0; // 8, 10, 16, and the colours 12 and 14
};

class IFormatoGrafico {
public:
    virtual ~IFormatoGrafico() = default;
    virtual std::shared_ptr<ILinhaGrafico> Linha() = 0;
    virtual std::shared_ptr<IPreenchimentoGrafico> Preenchimento() = 0;
    virtual std::shared_ptr<IMarcadorGrafico> Marcador() = 0;
};

// Text properties of an element: font, orientation, shape format and the number format of its labels.
class ITextoGrafico {
public:
    virtual ~ITextoGrafico() = default;
    virtual std::shared_ptr<IFonteGrafico> Fonte() = 0;
    virtual std::shared_ptr<IOrientacaoTexto> Orientacao() = 0;
    virtual std::shared_ptr<IFormatoGrafico> Formato() = 0;
    virtual void DefinirFormatoNumero(std::string_view formato) = 0;
};

class ITituloGrafico {
public:
    virtual ~ITituloGrafico() = default;
    virtual void DefinirTexto(std::string_view texto) = 0;
    virtual std::shared_ptr<ITextoGrafico> Texto() = 0;
};

class IEscalaEixo {
public:
    virtual ~IEscalaEixo() = default;
    virtual void DefinirMinimo(double valor) = 0; // a date axis takes a serial day
    virtual void DefinirMaximo(double valor) = 0;
    virtual void DefinirPropriedade(int numero, int valor) = 0; // 28, 30
};

class IEixoGrafico {
public:
    virtual ~IEixoGrafico() = default;
    virtual std::shared_ptr<ITextoGrafico> Texto() = 0; // its labels
    virtual std::shared_ptr<IEscalaEixo> Escala() = 0;
    virtual void DefinirPropriedade(int numero, int valor) = 0; // 8, 12, 14, 16, 21
};

class ISerieGrafico {
public:
    virtual ~ISerieGrafico() = default;
    virtual void DefinirNome(std::string_view referencia) = 0;       // a cell
    virtual void DefinirCategorias(std::string_view referencia) = 0; // X values
    virtual void DefinirValores(std::string_view referencia) = 0;
};

class ISeriesGrafico {
public:
    virtual ~ISeriesGrafico() = default;
    virtual std::shared_ptr<ISerieGrafico> Adicionar() = 0;
};

class ILegendaGrafico {
public:
    virtual ~ILegendaGrafico() = default;
    virtual std::shared_ptr<ITextoGrafico> Texto() = 0;
    virtual void DefinirPropriedade(int numero, int valor) = 0; // 7
};

class IAreaGrafico {
public:
    virtual ~IAreaGrafico() = default;
    virtual std::shared_ptr<ITextoGrafico> Texto() = 0;
};

class IAreaPlotagem {
public:
    virtual ~IAreaPlotagem() = default;
    virtual std::shared_ptr<ITextoGrafico> Texto() = 0;
};

class IRotulosDados {
public:
    virtual ~IRotulosDados() = default;
    virtual std::shared_ptr<ITextoGrafico> Texto() = 0;
    virtual void DefinirPropriedade(int numero, int valor) = 0; // 10, 12
};

// The format of series s within a group: its trend line.
class ISerieFormato {
public:
    virtual ~ISerieFormato() = default;
    virtual std::shared_ptr<ILinhaGrafico> Linha() = 0;
    virtual std::shared_ptr<ITituloGrafico> Rotulo() = 0;
    virtual void DefinirPropriedade(int numero, int valor) = 0;        // 8, 21, 23
    virtual void DefinirPropriedadeReal(int numero, double valor) = 0; // 15, 17
};

// Chart group g (from 1) is the chart's series g.
class IGrupoGrafico {
public:
    virtual ~IGrupoGrafico() = default;
    virtual std::shared_ptr<ITextoGrafico> Texto() = 0; // the series' line, fill and marker
    virtual std::shared_ptr<IRotulosDados> RotulosDados() = 0;
    virtual std::shared_ptr<ISerieFormato> FormatoSerie(int serie) = 0; // from 1
    virtual void DefinirPropriedade(int numero, int valor) = 0;         // 10
};

class IOpcoesGrafico {
public:
    virtual ~IOpcoesGrafico() = default;
    virtual void DefinirPropriedade(int numero, int valor) = 0; // 34
};

class IGrafico {
public:
    virtual ~IGrafico() = default;
    virtual std::shared_ptr<ISeriesGrafico> Series() = 0;
    virtual std::shared_ptr<ITituloGrafico> Titulo() = 0;
    virtual std::shared_ptr<IEixoGrafico> EixoCategorias(int indice) = 0; // 0 or 1
    virtual std::shared_ptr<IEixoGrafico> EixoValores(int indice) = 0;    // 0 or 1
    virtual std::shared_ptr<IAreaGrafico> AreaGrafico() = 0;
    virtual std::shared_ptr<IAreaPlotagem> AreaPlotagem() = 0;
    virtual std::shared_ptr<ILegendaGrafico> Legenda() = 0;
    virtual std::shared_ptr<IGrupoGrafico> Grupo(int grupo) = 0; // from 1
    virtual std::shared_ptr<IOpcoesGrafico> Opcoes() = 0;
};
