// recipra: the inverse-proportion lesson.
#include "lessons/recipra/recipra_program.h"

int main() { return fw::run_program(recipra::program_setup()); }
