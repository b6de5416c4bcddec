// An engine library whose Start cannot make the engine object.
class IMotorPlanilha;

extern "C" __attribute__((visibility("default"))) IMotorPlanilha* Start() { return nullptr; }
