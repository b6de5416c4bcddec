#pragma once

// The eight cash-flow charts of the Excel report's last worksheet. Their series are references to the cash-flow
// worksheet's own cells (the monthly band from row 10 to its last month, the column headers of row 9 as series
// names), so the charts follow whatever the workbook computes.

class IPlanilha;

// `meses`: the months of the cash flow (the band's rows); without months the ranges cover the band's first row.
void GerarGraficosFluxoCaixa(IPlanilha& folha, int tipoEstudo, int meses);
