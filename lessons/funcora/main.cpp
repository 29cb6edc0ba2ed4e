// funcora: the applications-of-functions lesson.
#include "lessons/funcora/funcora_program.h"

int main() { return fw::run_program(funcora::program_setup()); }
