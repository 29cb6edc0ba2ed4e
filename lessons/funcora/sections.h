#pragma once
// The five sections of the applications-of-functions lesson, as the main menu enters them, and
// their pages. Each section shows its aim screen (sections 1 to 3), runs its sub-menu loop and
// returns to the main menu; each page clears the window, runs its steps and returns to the
// sub-menu without clearing.
namespace funcora {

void recycling_section();               // 1 recycling
void proportion_use_section();          // 2 using proportion
void inverse_proportion_use_section();  // 3 using inverse proportion
void check_learning_section();          // 4 review answers, page 142
void master_learning_section();         // 5 review answers, page 144

// Section 1.
void recycling_problem_page();
void why_proportional_page();
void recycling_question_page();
void recycling_discussion_page();
// Section 2.
void running_graph_page();
void aluminium_plate_page();
// Section 3.
void microwave_page();
// Section 4.
void check_answer_page_1();
void check_answer_page_2_to_5();
void check_answer_page_6();
void check_answer_page_7();
void check_answer_page_8();
void check_answer_page_9();
// Section 5.
void master_answer_page_1();
void master_answer_page_2();
void master_answer_page_3();
void master_answer_page_4();
void master_answer_page_5();
void master_answer_page_6();
void master_answer_page_7();
void master_answer_page_8();

}  // namespace funcora
