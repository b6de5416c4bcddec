#pragma once

// Result records of the two study families, kept in the model and in "MVL_DATA_RESULTADOS" (column 2), and the
// feasibility parameters the feasibility result carries a copy of.

// Land and swap parameters of a feasibility study (kinds 2 and 3).
struct p_Viabilidade {
    double Indice = 0; // the quantity the feasibility solver determines
    double ValorTerreno = 0;
    int PermutaPresente = 0; // 1 when any of the three swap flags is set
    int PermutaTerreno = 0;
    int PermutaOrcamento = 0;
    int PermutaInsumos = 0;
    double ParteDinheiro = 0;       // "Torna": the part of the land price paid in money
    double PercDinheiro = 0;        // share of the land price paid in money
    double PercPermuta = 0;         // share of the land price paid by swap
    double PercDinheiroEfetivo = 0; // 1 - PercPermutaEtapas
    double PercPermutaEtapas = 0;   // land-swap share summed over the stages
    double TerrenoEmDinheiro = 0;   // ValorTerreno x PercDinheiroEfetivo
    int FormaPagamento = 0;         // 0 all money, 1 all swap, 2 part money, part swap
    int TipoEstudo = 0;             // 1-3; not stored with the result

    bool operator==(const p_Viabilidade&) const = default;
};

// Involutive study (kind 1).
struct ResultadoInvolutivo {
    int Presente = 0;
    int ResultadoMC = 0; // Monte Carlo scenario results and statistics are stored
    int Iteracoes = 0;
    double VPL = 0; // residual present value of the last run
    double ValorTerreno = 0;
    double TotalObras = 0;
    int MesesAntesObras = 0;
    double ResumoDespesas1 = 0;
    double VGVLiquidoCorretagem = 0;
    int ResumoDespesas2 = 0;
    double ResumoDespesas3 = 0;
    double ResumoDespesas4 = 0;
    double ResumoDespesas5 = 0;
    double TaxaMensal = 0;
    double TIR = 0; // monthly IRR of the cash flow's column 26

    bool operator==(const ResultadoInvolutivo&) const = default;
};

// Feasibility studies (kinds 2 and 3).
struct ResultadoViabilidade {
    int Presente = 0;
    int Reservado = 0;
    int Iteracoes = 0;
    double VPL = 0;
    double TotalObras = 0;
    int MesesAntesObras = 0;
    double VGVLiquidoPermutas = 0; // not stored
    double VGVLiquidoCorretagem = 0;
    double ResumoDespesas1 = 0;
    double ResumoDespesas2 = 0;
    double ResumoDespesas3 = 0;
    double ResumoDespesas4 = 0;
    double ResumoDespesas5 = 0;
    double VGVTotal = 0; // the VGV series' total, later overwritten by the cash flow with the swapped VGV
    double TotalUnidades = 0;
    double TotalArea = 0;
    double VGVPorArea = 0;
    double VGVPorUnidade = 0;
    double TaxaMensal = 0;
    double TIR = 0;
    p_Viabilidade Parametros;

    bool operator==(const ResultadoViabilidade&) const = default;
};
