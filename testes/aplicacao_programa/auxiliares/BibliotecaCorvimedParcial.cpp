// An editor library that lacks seven of its eight exports (an older or damaged installation).
struct p_Propriedades;

extern "C" __attribute__((visibility("default"))) int NovoModeloEmpImob(p_Propriedades*, int) { return 0; }
