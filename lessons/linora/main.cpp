// linora: the proportion lesson.
#include "lessons/linora/linora_program.h"

int main() { return fw::run_program(linora::program_setup()); }
