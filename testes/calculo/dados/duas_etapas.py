#!/usr/bin/env python3
"""Expected series of the two-stage fixture of TesteConstrutorSeries.cpp, computed independently of the C++ code.

Written from the calculation rules directly, month by month and term by term (the receivables by evaluating every
condition for every (month, sale month) pair, the schedules from their cumulative curves, the expenses category by
category), in plain Python floats, without looking at the C++ implementation. The fixture's inputs below are the
same as in the test; change both together. Run from this folder to rewrite the CSV files:

    python3 duas_etapas.py

Each CSV holds one matrix, one line per row, values written with repr() (round-trip exact)."""

import math
import os

S = 2
DATA_ESTUDO = 45352      # 1 March 2024
MES_ESTUDO = 3
PRE_OBRAS = 1
TIPO_ESTUDO = 2

produtos = [  # (quantity, area, min, med, max, arb, units swapped for budget items)
    [(10, 60, 5000, 5500, 6000, 5800, 0), (4, 90, 4800, 5200, 5600, 5400, 0)],
    [(8, 70, 6000, 6500, 7000, 6800, 1)],
]
preco = [1, 3]           # stored price choice (0 min .. 3 arb)
vendas = [dict(inicio=2, prazo=6, dist=0, per=[(0, 0), (0, 0), (0, 0), (0, 0)]),
          dict(inicio=4, prazo=5, dist=1, per=[(2, 0.6), (3, 0.4), (0, 0), (0, 0)])]
obras = [dict(tipo=1, inicio=1, prazo=6, inf=0, forma=0), dict(tipo=2, inicio=3, prazo=4, inf=50.0, forma=2.0)]
cub = [2000.0, 2200.0]
itens_cub = [[(800, 1.0, 0.10)], [(600, 0.9, 0.0)]]                 # area, factor, BDI
itens_fora = [[(50, 100, 0.02, 1000, 0.05)], []]                    # unit, area, CUB share, absolute, BDI
receb = [dict(modo=1, av=0.2, d=1, mens=0.3, n=6, fin=0.5, q=1), dict(modo=0)]
perm_etapa = [dict(terreno=1, orc=0, ins=0, perc=0.3), dict(terreno=0, orc=3, ins=0, perc=0.0)]
perc_permuta_total = 0.3
viab = dict(L=500000.0, p=1.1, orc=1, ins=0, perc_perm=0.3, forma=2, dinheiro=350000.0)

terreno = dict(s0=1, n=3, sinal=0.5, cartorio=2000.0, outorga=10000.0, valores=[100, 0, 0, 0, 0, 0],
               percs=[0.01, 0, 0, 0, 0, 0], venal=200000.0)
iptu = dict(valor=6000.0, inicio=11, parcelas=4)    # mode 0 (money)
foro = dict(valor=1200.0, inicio=1, parcelas=12)    # mode 0
itbi_perc = 0.02                                    # mode 2 (market value)
laudemio_perc = 0.05                                # mode 1 (valor venal)
iptu_nao_vendidas = 0.01
iss = dict(forma=1, aliquota=0.05, mao_obra=0.5)

desp = dict(estande_desl=-1, estande_meses=3, perc_registros=0.001, valor_registros=500.0, perc_manut=0.0002,
            valor_manut=100.0, projetos=1, proj_inicio=0, proj_parcelas=5, proj_percs=[0.3, 0.2, 0.1],
            perc_arquitetura=0.02, valor_estrutura=5000.0, adm_inicio=0, adm_fim=1, adm_central=24000.0,
            perc_adm_incorp=0.002, corretagem_inclusa=1, comissao=0.04, onus_comissao=1, gerencia=0.01,
            onus_gerencia=0, premios=0.005, corretor_prazo=1, parcelada=1, parcelas_corretagem=2, ppm_modo=0,
            ppm_inicio=-1, ppm_fim=0, perc_verba_ppm=0.01, lancamento=0.2, lanc30=0.1, p30a60=0.1, p60a90=0.1,
            itens_meses=3, perc_material=0.001, valor_maquetes=3000.0, seguro_inicio=0, seguro_parcelas=6,
            risco_eng=0.01, ptts=0.001, condominio_unidade=400.0, perc_cond=1.0, contrato=1500.0,
            individualizacao=500.0, convencao=2000.0, habitese=3000.0, outros_leg=1000.0, leg_prazo=2,
            inadimplencia=0.01)


def vgv_etapa(s, liquido=None):
    q = sum(p[0] for p in produtos[s])
    a = sum(p[0] * p[1] for p in produtos[s])
    v = sum(p[0] * p[1] * p[2 + preco[s]] for p in produtos[s])
    if liquido is not None:
        v -= liquido[0][s] + liquido[5][s] + liquido[10][s]
        q -= liquido[1][s] + liquido[6][s] + liquido[11][s]
        a -= liquido[2][s] + liquido[7][s] + liquido[12][s]
    return [v, q, a, v / a if a > 0 else 0.0, v / q if q > 0 else 0.0]


def custo_etapa(s):
    B = sum(area * f * cub[s] for area, f, bdi in itens_cub[s])
    P = sum((1 + bdi) * area * f * cub[s] for area, f, bdi in itens_cub[s])
    Q = sum((1 + bdi) * (u * area + c * B + ab) for u, area, c, ab, bdi in itens_fora[s])
    return P + Q


def permutas():
    m = [[0.0] * S for _ in range(15)]
    W = viab['L'] * viab['perc_perm']
    for s in range(S):
        v = vgv_etapa(s)
        g = perm_etapa[s]['terreno']
        if g != 0 and perc_permuta_total != 0:
            b = perm_etapa[s]['perc'] * W * (1 if g == 1 else viab['p'])   # kinds 1 and 2 only in this fixture
            m[0][s], m[1][s], m[2][s] = b, b / v[0] * v[1], b / v[0] * v[2]
            m[3][s] = b if g in (1, 3) else b / viab['p']
            m[4][s] = m[3][s] / viab['L']
        g = perm_etapa[s]['orc']
        if g == 3:   # units at sale price
            prod = [p for p in produtos[s] if p[6] > 0]
            val = sum(p[6] * p[1] * p[2 + preco[s]] for p in prod)
            m[5][s], m[6][s], m[7][s], m[8][s] = val, sum(p[6] for p in prod), sum(p[6] * p[1] for p in prod), val
            m[9][s] = val / custo_etapa(s)
    return m


PERM = permutas()


def custos_liquidos():
    return [custo_etapa(s) - PERM[8][s] - PERM[13][s] for s in range(S)]


def vendas_serie():
    vg = [vgv_etapa(s, PERM)[0] for s in range(S)]
    H = max(v['inicio'] + v['prazo'] for v in vendas)
    out = [[0.0] * (3 * S) for _ in range(H)]
    for s, v in enumerate(vendas):
        acum = 0.0
        for i in range(v['inicio'] + v['prazo']):
            if i < v['inicio']:
                share = 0.0
            elif v['dist'] == 0:
                share = 1.0 / v['prazo']
            else:
                fim = v['inicio'] - 1
                share = None
                for L, sh in v['per'][:3]:
                    fim += L
                    if i <= fim:
                        share = sh / L if L else 0.0
                        break
                if share is None:
                    L, sh = v['per'][3]
                    share = sh / L if L else 0.0
            acum = acum + share if i > 0 else share
            out[i][3 * s] = acum if i >= v['inicio'] else 0.0
            out[i][3 * s + 1] = share
            out[i][3 * s + 2] = share * vg[s]
    return out


def recebimento(r, K, s, V, m):
    """Money in month m from a sale of V in month s (no correction, no appreciation in this fixture)."""
    total = 0.0
    if s <= m <= s + r['d'] - 1:
        total += V * r['av'] / r['d']
    F = s + r['d']
    if F <= m <= F + r['n'] - 1:
        total += V * r['mens'] / r['n']
    ini = K if s <= K else s
    if ini <= m <= ini + r['q'] - 1:
        total += V * r['fin'] / r['q']
    return total


def recebimentos_serie(vend):
    H = len(vend)
    cols = [[0.0] * H for _ in range(S)]
    for s in range(S):
        r = receb[s]
        if r['modo'] == 0:
            cols[s] = [vend[i][3 * s + 2] for i in range(H)]
            continue
        o = obras[s]
        K = o['inicio'] + o['prazo'] + PRE_OBRAS
        fim_vendas = vendas[s]['inicio'] + vendas[s]['prazo'] - 1
        horizonte = 200
        col = [0.0] * horizonte
        for m in range(horizonte):
            for sv in range(0, fim_vendas + 1):
                V = vend[sv][3 * s + 2]
                if V:
                    col[m] += recebimento(r, K, sv, V, m)
        last = max(i for i, x in enumerate(col) if x != 0.0)
        cols[s] = col[:last + 1]
    H = max(len(c) for c in cols)
    out = [[0.0] * (3 * S) for _ in range(H)]
    for s in range(S):
        col = cols[s] + [0.0] * (H - len(cols[s]))
        tot = sum(col)
        soma, fechado = 0.0, False
        for i in range(H):
            share = col[i] / tot if tot else 0.0
            if not fechado and share == 0.0 and soma >= 0.99999999:
                fechado = True
            soma += share
            out[i][3 * s], out[i][3 * s + 1], out[i][3 * s + 2] = (0.0 if fechado else soma), share, col[i]
    return out


def cronograma_serie():
    custos = custos_liquidos()
    H = max(o['inicio'] + o['prazo'] + PRE_OBRAS for o in obras)
    out = [[0.0] * (3 * S) for _ in range(H)]
    for s, o in enumerate(obras):
        ini = o['inicio'] + PRE_OBRAS
        prev = 0.0
        for i in range(ini + o['prazo']):
            t = i - ini + 1
            if t < 1:
                C = 0.0
            else:
                x = t / o['prazo']
                C = x if o['tipo'] == 1 else 1 - (1 - x ** math.log10(o['inf'])) ** o['forma']
            share = C if i == 0 else (C - prev if prev < 1 else 0.0)
            out[i][3 * s], out[i][3 * s + 1], out[i][3 * s + 2] = C, share, share * custos[s]
            prev = C
    return out


def mes_do_ano(i):
    return (MES_ESTUDO - 1 + i) % 12 + 1


def na_janela(mes, primeiro, parcelas):
    # the window runs past December: months primeiro, primeiro+1, ... (parcelas of them, at most 12)
    return any((primeiro - 1 + k) % 12 + 1 == mes for k in range(min(parcelas, 12)))


def terreno_serie():
    L, M = viab['L'], viab['dinheiro']
    custos = [custo_etapa(s) for s in range(S)]
    ultimos = [o['inicio'] + o['prazo'] - 1 + PRE_OBRAS for o in obras]
    T = sum(custos) or 1.0
    s0, n = terreno['s0'], terreno['n']
    H = max(s0 + n, max(ultimos) + 2)
    iptu_m = iptu['valor'] / iptu['parcelas']
    foro_m = foro['valor'] / foro['parcelas']
    itbi = itbi_perc * L
    laud = laudemio_perc * terreno['venal']
    F = terreno['cartorio'] + sum(terreno['valores'])
    P = sum(terreno['percs']) * L
    out = [[0.0] * 4 for _ in range(H)]
    for i in range(H):
        if s0 <= i < s0 + n:
            out[i][0] = terreno['sinal'] * M if i == s0 else (1 - terreno['sinal']) / (n - 1) * M
        mes = mes_do_ano(i)
        taxa = (iptu_m if na_janela(mes, iptu['inicio'], iptu['parcelas']) else 0.0) + \
               (foro_m if na_janela(mes, foro['inicio'], foro['parcelas']) else 0.0)
        out[i][1] = sum(custos[s] / T for s in range(S) if ultimos[s] + 1 >= i) * taxa
        if i == s0:
            out[i][2] = laud + itbi + F + P
            out[i][3] = terreno['outorga']
    return out


def despesas_serie(vend, rec, crono):
    d = desp
    vg = [vgv_etapa(s) for s in range(S)]
    V = sum(v[0] for v in vg)
    U = sum(v[1] for v in vg)
    P = V / U
    Sperm = sum(PERM[0][s] + PERM[5][s] + PERM[10][s] for s in range(S))
    custos = [custo_etapa(s) for s in range(S)]
    C = sum(custos)
    w0 = min(o['inicio'] for o in obras) + PRE_OBRAS
    w1 = max(o['inicio'] + o['prazo'] - 1 for o in obras) + PRE_OBRAS
    s0 = min(v['inicio'] for v in vendas)
    s1 = max(v['inicio'] + v['prazo'] - 1 for v in vendas)
    eventos = [o['inicio'] + o['prazo'] - 1 + PRE_OBRAS for o in obras]
    total_vendas = [sum(r[3 * s + 2] for s in range(S)) for r in vend]
    nv = len(total_vendas)
    cols = {}

    def poe(c, mes, valor):
        cols.setdefault(c, {})
        cols[c][mes] = cols[c].get(mes, 0.0) + valor

    # 0 stand
    m0 = s0 + d['estande_desl']
    poe(0, m0, d['perc_registros'] * V + d['valor_registros'])
    for k in range(d['estande_meses']):
        poe(0, m0 + k, d['perc_manut'] * V + d['valor_manut'])
    # 1 projects: shares s1, s2, s3, then the rest over the remaining instalments
    custo_proj = d['perc_arquitetura'] * C + d['valor_estrutura']
    n = d['proj_parcelas']
    resto = 1 - sum(d['proj_percs'])
    for k in range(n):
        poe(1, d['proj_inicio'] + k, (d['proj_percs'][k] if k < 3 else resto / (n - 3)) * custo_proj)
    # 2 administration
    ini = max(0, d['adm_inicio'] + min(w0, s0))
    fim = max(0, max(s1, w1) + d['adm_fim'])
    mensal = (d['perc_adm_incorp'] * V + d['adm_central']) / (fim - ini + 1)
    for m in range(ini, fim + 1):
        poe(2, m, mensal)
    # 3 brokerage: every sale pays rate x value, in R parts from R57 months after it
    b = d['premios'] + d['comissao'] * (d['onus_comissao'] == 1) + d['gerencia'] * (d['onus_gerencia'] == 1)
    R = d['parcelas_corretagem']
    for k in range(nv):
        for j in range(R):
            poe(3, d['corretor_prazo'] + k + j, b / R * total_vendas[k])
    # 4 marketing (analytic plan)
    c = max(0, s0 + d['ppm_inicio'])
    fim = max(0, s1 + d['ppm_fim'])
    itens = d['perc_material'] * V + d['valor_maquetes']
    Mv = d['perc_verba_ppm'] * V
    partes = [d['lancamento'] * Mv, d['lanc30'] * Mv, d['p30a60'] * Mv, d['p60a90'] * Mv]
    resto = (1 - d['lancamento'] - d['lanc30'] - d['p30a60'] - d['p60a90']) * Mv
    for k in range(d['itens_meses']):
        poe(4, c + k, itens / d['itens_meses'])
    for m in range(c, fim + 1):
        poe(4, m, partes[m - c] if m - c < 4 else resto / (fim - c - 3))
    # 5 insurance
    ini = 0 if d['seguro_inicio'] + w0 < 1 else w0 + d['seguro_inicio']
    total = d['risco_eng'] * C + d['ptts'] * (terreno['venal'] + C)
    for m in range(ini, ini + d['seguro_parcelas']):
        poe(5, m, total / d['seguro_parcelas'])
    # 6, 7 unsold stock, stage by stage, on the stage VGVs net of swaps
    cond = d['condominio_unidade'] * d['perc_cond'] / P
    vgl = [vgv_etapa(s, PERM)[0] for s in range(S)]
    for s in range(S):
        E = eventos[s]
        fimv = vendas[s]['inicio'] + vendas[s]['prazo'] - 1
        vs = [r[3 * s + 2] for r in vend]
        Vn = vgl[s]
        w = Vn - 0.0 * custos[s]
        for u in range(1, nv + 1):
            c1 = sum(vs[:u])
            c2 = sum(vs[:u - 1])
            if not (E + 1 < u <= fimv + 1):
                continue
            mes = mes_do_ano(u)
            if na_janela(mes, iptu['inicio'], iptu['parcelas']):
                poe(6, u, iptu_nao_vendidas / iptu['parcelas'] * (Vn - c2) * Vn / w)
            if na_janela(mes, foro['inicio'], foro['parcelas']):
                poe(6, u, foro['valor'] / foro['parcelas'] * custos[s] / C * (Vn - c2) / Vn * Vn / w)
            poe(7, u, (Vn - c1) * cond)
    # 8 legalisation
    fator = V / (V - Sperm) * (d['contrato'] / P + d['individualizacao'] / P)
    for m in range(max(0, s0), min(s1, nv - 1) + 1):
        poe(8, m, fator * total_vendas[m])
    for e in eventos:
        poe(8, d['leg_prazo'] + e, d['convencao'] + d['habitese'] + d['outros_leg'])
    # 9 defaults on the receipts
    total_rec = [sum(r[3 * s + 2] for s in range(S)) for r in rec]
    for m in range(max(0, s0), len(total_rec)):
        poe(9, m, d['inadimplencia'] * total_rec[m])
    # 10 ISS-QN outside the works budget
    for m, r in enumerate(crono):
        poe(10, m, iss['aliquota'] * iss['mao_obra'] * sum(r[3 * s + 2] for s in range(S)))
    # The matrix is as long as its longest column: the defaults column is one row longer than the receipts, the
    # unsold-stock columns one longer than the sales.
    H = max(max(max(v.keys()) for v in cols.values()) + 1, len(total_rec) + 1, nv + 1)
    out = [[0.0] * 11 for _ in range(H)]
    for c, v in cols.items():
        for m, x in v.items():
            out[m][c] += x
    return out, [V, U, sum(v[2] for v in vg), V / sum(v[2] for v in vg), P]


def grava(nome, linhas):
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'duas_etapas_' + nome + '.csv'), 'w') as f:
        for linha in linhas:
            f.write(','.join(repr(float(x)) for x in linha) + '\n')


if __name__ == '__main__':
    vgv = [vgv_etapa(s) for s in range(S)]
    grava('vgv', [[vgv[s][r] for s in range(S)] for r in range(5)])
    grava('vgv_liquido', [[vgv_etapa(s, PERM)[r] for s in range(S)] for r in range(5)])
    grava('permutas', PERM)
    grava('custos', [[x] for x in custos_liquidos()])
    vend = vendas_serie()
    grava('vendas', vend)
    rec = recebimentos_serie(vend)
    grava('recebimentos', rec)
    crono = cronograma_serie()
    grava('cronograma', crono)
    grava('terreno', terreno_serie())
    desp_m, resumo = despesas_serie(vend, rec, crono)
    grava('despesas', desp_m)
    grava('resumo_despesas', [resumo])
