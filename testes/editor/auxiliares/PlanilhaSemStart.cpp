// An engine library of the right name that lacks Start (an older or damaged installation).
extern "C" __attribute__((visibility("default"))) int Versao() { return 0; }
