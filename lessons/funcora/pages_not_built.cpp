// Pages that are not written yet: each comes straight back to its sub-menu.
#include "lessons/funcora/sections.h"

namespace funcora {

void master_answer_page_1() {}
void master_answer_page_2() {}
void master_answer_page_3() {}
void master_answer_page_4() {}
void master_answer_page_5() {}
void master_answer_page_6() {}
void master_answer_page_7() {}
void master_answer_page_8() {}

}  // namespace funcora
