#include "support/test_env.h"
int main() { return 0; }
