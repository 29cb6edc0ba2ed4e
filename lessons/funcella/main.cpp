// funcella: the introduction-to-functions lesson.
#include "lessons/funcella/funcella_program.h"

int main() { return fw::run_program(funcella::program_setup()); }
