/*
 * Gives out a new engine through a C entry point, null when construction throws.
 */
#include "plataforma/planilha/CMotorPlanilha.h"

#include <new>

extern "C" IMotorPlanilha* Start()
{
    try {
        return new CMotorPlanilha();
    } catch (...) {
        return nullptr;
    }
}
