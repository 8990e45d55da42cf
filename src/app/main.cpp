#include "platform/Engine.h"
int main() { ka::Engine e; e.runSteps(1); return 0; }
