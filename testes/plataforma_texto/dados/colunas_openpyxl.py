# Writes colunas_openpyxl.txt: column numbers and the letters openpyxl gives them (an independent spelling).
from openpyxl.utils import get_column_letter
numeros = list(range(1, 81)) + [701, 702, 703, 728, 729, 16384, 18278]
with open("colunas_openpyxl.txt", "w") as saida:
    for n in numeros:
        saida.write(f"{n} {get_column_letter(n)}\n")
