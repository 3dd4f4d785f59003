# Places in the program's window, in pixels of its 800 x 539 client area, where the
# end-to-end tests click and read colours. The window is laid out in twips, 15 to the
# pixel (window/design.cpp); a button's point is its centre.

# Buttons.
point_ok=(164 428)      # "Ok"
point_level_1=(68 44)   # «простой»
point_level_2=(164 44)  # «средний»
point_level_3=(260 44)  # «сложный»
point_start=(236 428)   # «начать»
point_enter=(236 428)   # «ввод»: the same button as «начать», renamed during a run
point_grade=(92 428)    # «оценка»
point_answer_A=(364 188)
point_answer_B=(364 268)
point_answer_C=(364 348)
point_answer_D=(364 412)

# Pixels whose colour tells what the window shows, away from any caption.
point_background=(795 470) # the window's background, painted last at the first paint
point_ok_face=(108 428)    # the face of "Ok"
point_start_face=(175 412) # the face of «начать» and «ввод»
point_grade_face=(30 412)  # the face of «оценка»

# The number of question N (1 to 10), left of its digits: green once answered right,
# red once answered wrong, the background when hidden.
mark_y=492
mark_x() { echo $((46 + 72 * ($1 - 1))); }

# The picture area: 293 x 293 pixels inside the pictures' 2-pixel border.
picture_area=293x293+18+90
