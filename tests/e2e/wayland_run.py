#!/usr/bin/python3
"""A whole run played through the accessibility bus, as a screen reader's user plays
it. `answer`: «Ok», level «средний», «начать», and ten answers each confirmed with
«ввод», the first six right and the last four wrong; after each, the question's number
must be named right or wrong. `grade`: «оценка», and the grade 3 picture shown.
Exits 1 on the first thing that is not so."""

import sys

from accessibility import enabled, fail, find_application, press, showing, wait_for_node

# Level 2's keys are A C B D A B D C A B: the first six answered right, the rest wrong.
ANSWERS = "ACBDAB" + "ADBC"
RIGHT = 6

app = find_application("light-phenomena")
windows = [w for w in app if w is not None]
if not windows or windows[0].name != "Световые явления":
    fail(f"window names {[w.name for w in windows]}")
window = windows[0]


def control(name, what, prefix=False):
    """The control of this name (or beginning with it) once it shows and is enabled."""
    node = wait_for_node(
        window,
        lambda n: (n.name.startswith(name) if prefix else n.name == name)
        and showing(n)
        and enabled(n),
    )
    if node is None:
        fail(f"{what} is not there, shown and enabled")
    return node


if sys.argv[1] == "answer":
    press(control("Ok", "'Ok'"), "'Ok'")
    press(control("Уровень средний", "«средний»"), "«средний»")
    press(control("начать", "«начать»"), "«начать»")
    for number, letter in enumerate(ANSWERS, start=1):
        spoken = {"A": "а", "B": "бэ", "C": "цэ", "D": "дэ"}[letter]
        press(control(f"Ответ {spoken},", f"answer {letter}", prefix=True), f"answer {letter}")
        press(control("ввод", "«ввод»"), "«ввод»")
        mark = "верно" if number <= RIGHT else "неверно"
        if wait_for_node(window, lambda n: n.name == f"Вопрос {number}, {mark}") is None:
            fail(f"question {number} is not named «{mark}» after its answer {letter}")
        print(f"question {number}: answer {letter}, «{mark}»")
else:
    press(control("оценка", "«оценка»"), "«оценка»")
    if wait_for_node(window, lambda n: n.name == "Ваша оценка 3" and showing(n)) is None:
        fail("the grade 3 picture does not show after «оценка»")
    print("«оценка»: the grade 3 picture shows")
