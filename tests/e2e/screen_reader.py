#!/usr/bin/python3
"""Reads the program's window through the accessibility bus, as a screen reader does,
and takes a whole test as a blind pupil does: the keyboard focus and the buttons'
actions only. At each step it checks what the focused object offers (name,
description, role, states) and that only the picture the pupil sees is showing.
Exits 1 on the first thing that is not as a pupil with a screen reader needs it.

The functions above the run are the bus-driving helpers; other tests import them."""

import time

import pyatspi
from accessibility import by_name, descendants, fail, find_application, press, showing
from gi.repository import GLib


def has_state(node, state):
    return node.getState().contains(state)


def grab_focus(node):
    """Moves the keyboard focus to the control, as Tab or an arrow key would."""
    node.queryComponent().grabFocus()


def focused(root):
    """The object that has the keyboard focus, or None."""
    for node in descendants(root):
        if has_state(node, pyatspi.STATE_FOCUSED):
            return node
    return None


def showing_pictures(root):
    """The names of the pictures a screen reader is told are showing."""
    return [
        node.name
        for node in descendants(root)
        if node.getRoleName() in ("image", "graphic") and showing(node)
    ]


class ShowingEvents:
    """Records what the program tells a screen reader of objects that start or stop
    showing: (name, role, True) or (name, role, False), in order, as a screen reader that
    follows events rather than asking again learns of them."""

    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self._heard, "object:state-changed:showing")

    def _heard(self, event):
        source = event.source
        self.events.append((source.name, source.getRoleName(), bool(event.detail1)))

    def take(self, settle=0.5):
        """The events heard since the last take, after letting them arrive."""
        context = GLib.MainContext.default()
        deadline = time.monotonic() + settle
        while time.monotonic() < deadline:
            while context.iteration(False):
                pass
            time.sleep(0.05)
        events, self.events = self.events, []
        return events


def wait_until(probe, timeout=5.0):
    """probe()'s first true result within the timeout, or None."""
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result or time.monotonic() >= deadline:
            return result or None
        time.sleep(0.2)


def wait_for(name, ready, timeout=5.0, root=None):
    """The node of this name once `ready(node)` holds, or None after the timeout."""

    def probe():
        node = by_name(root if root is not None else window, name)
        return node if node is not None and ready(node) else None

    return wait_until(probe, timeout)


def wait_for_focus(root, name, timeout=5.0):
    """The focused object once it is the one of this name, or None."""

    def probe():
        node = focused(root)
        return node if node is not None and node.name == name else None

    return wait_until(probe, timeout)


# A whole run of level «средний», a table of steps. Each step does one thing (presses
# the focused button, or presses an answer button by its action and then moves the
# focus to «ввод» and presses it there) and names what the focused object then offers:
# its name, the start of its description, its role, whether it is checked, and the one
# picture showing. Eight right answers (questions 1 and 9 wrong): grade 4.
RADIO, BUTTON = "radio button", "push button"
# The answer letters as a Russian speaker names them, as the answer buttons say them.
LETTER_NAMES = {"A": "а", "B": "бэ", "C": "цэ", "D": "дэ"}
RUN = [
    # (answer pressed before «ввод» or None, name, description starts, role, checked, picture)
    (None, "Ответ а, 8 целых 3 десятых минуты",
     "Вопрос 1. Сколько времени свет идет от Солнца до Земли? Рисунок. Звёздное небо. "
     "От Солнца к Земле идёт жёлтая стрелка с надписью 150 миллионов километров.",
     RADIO, False, "Рисунок к вопросу 1"),
    ("B", "Ответ бэ, твердых, но очень сильно нагретых веществ",
     "Вопрос 1, неверно. Вопрос 2. Солнце, это раскаленный шар, состоящий из… Рисунок. "
     "Звёздное небо, вверху справа большое сияющее Солнце",
     RADIO, True, "Рисунок к вопросу 2"),
    ("C", "Ответ цэ, пучок",
     "Вопрос 2, верно. Вопрос 3. Линия, вдоль которой распространяется свет, называется… "
     "Рисунок. Смеющаяся девочка",
     RADIO, True, "Рисунок к вопросу 3"),
    ("B", "Ответ бэ, 20 градусов",
     "Вопрос 3, верно. Вопрос 4. Каков угол отражения, если Солнце находится на высоте 20 "
     "градусов? Рисунок. Горизонтальная линия изображает землю",
     RADIO, True, "Рисунок к вопросу 4"),
    ("D", "Ответ дэ, не хватает данных для ответа",
     "Вопрос 4, верно. Вопрос 5. Предмет переставили в два раза дальше от зеркала. "
     "Рисунок. Мужчина несёт холодильник",
     RADIO, True, "Рисунок к вопросу 5"),
    ("A", "Ответ а, 300000 километров в секунду",
     "Вопрос 5, верно. Вопрос 6. Определите скорость света в жидкости. Рисунок. Две среды",
     RADIO, True, "Рисунок к вопросу 6"),
    ("B", "Ответ бэ, 1",
     "Вопрос 6, верно. Вопрос 7. В каком направлении пойдет луч света после преломления? "
     "Рисунок. Вверху во всю ширину рисунок. Сверху надпись воздух, снизу стекло",
     RADIO, True, "Рисунок к вопросу 7"),
    ("D", "Ответ дэ, так сложилось исторически",
     "Вопрос 7, верно. Вопрос 8. Аварийные сигналы красного цвета. Почему? Рисунок. "
     "Большой красный вопросительный знак",
     RADIO, True, "Рисунок к вопросу 8"),
    ("C", "Ответ цэ, 5 диоптрий",
     "Вопрос 8, верно. Вопрос 9. Определите оптическую силу линзы. Рисунок. Собирающая "
     "линза и главная оптическая ось.",
     RADIO, True, "Рисунок к вопросу 9"),
    ("B", "Ответ бэ, перед сетчаткой глаза",
     "Вопрос 9, неверно. Вопрос 10. У близоруких людей изображение в глазах получается… "
     "Рисунок. Три рисунка глаза в разрезе.",
     RADIO, True, "Рисунок к вопросу 10"),
    ("B", "оценка",
     "Тест окончен. Верных ответов 8 из 10. Вопрос 1, неверно. Вопрос 2, верно. Вопрос 3, "
     "верно. Вопрос 4, верно. Вопрос 5, верно. Вопрос 6, верно. Вопрос 7, верно. Вопрос 8, "
     "верно. Вопрос 9, неверно. Вопрос 10, верно. Рисунок. Крупная надпись, Результат "
     "обработан. Ниже, нажмите ОЦЕНКА",
     BUTTON, False, "Результат обработан"),
    # «оценка» pressed where the focus is: "Ok" names the grade first.
    (None, "Ваша оценка 4. Ok", "", BUTTON, False, "Ваша оценка 4"),
]


def answer_button(letter):
    """The answer button of a letter, named "Ответ бэ, …" after the answer it stands for."""
    for node in descendants(window):
        if node.getRoleName() == RADIO and node.name.startswith(f"Ответ {LETTER_NAMES[letter]},"):
            return node
    fail(f"no answer button {letter}")


def check_focused(step, name, description, role, checked, picture):
    node = wait_for_focus(window, name)
    if node is None:
        now = focused(window)
        fail(f"{step}: the focus is on {now.name if now else None!r}, not on {name!r}")
    if not node.description.startswith(description) or (
            not description and node.description):
        fail(f"{step}: {name!r} describes itself as {node.description!r}")
    if node.getRoleName() != role:
        fail(f"{step}: {name!r} is a {node.getRoleName()}, not a {role}")
    for state in (pyatspi.STATE_ENABLED, pyatspi.STATE_FOCUSABLE, pyatspi.STATE_SHOWING):
        if not has_state(node, state):
            fail(f"{step}: {name!r} is not {state}")
    if has_state(node, pyatspi.STATE_CHECKED) != checked:
        fail(f"{step}: {name!r} is {'not ' if checked else ''}checked")
    pictures = showing_pictures(window)
    if pictures != [picture]:
        fail(f"{step}: the pictures showing are {pictures}, not only {picture!r}")
    print(f"{step}: {name!r} ({role}{', checked' if checked else ''}): "
          f"{node.description!r}; seen {picture!r}")


def check_told(step, events, before, seen):
    """What the showing events of a step told: the picture seen before stopped showing,
    the one seen now shows, and no other picture was left showing."""
    last = {}
    for name, role, shows in events:
        if role in ("image", "graphic"):
            last[name] = shows
    if last.get(before) is not False:
        fail(f"{step}: a screen reader is not told that {before!r} stopped showing: {events}")
    if last.get(seen) is not True:
        fail(f"{step}: a screen reader is not told that {seen!r} shows: {events}")
    others = [name for name, shows in last.items() if shows and name != seen]
    if others:
        fail(f"{step}: a screen reader is told that {others} show beneath {seen!r}")


def press_focused(step):
    node = focused(window)
    if node is None:
        fail(f"{step}: nothing has the focus")
    press(node, f"{step}: the focused {node.name!r}")


def take_the_test(told):
    told.take()
    level = by_name(window, "Уровень средний", "radio button")
    press(level, "«средний»")
    if wait_for("Таблица оценок, средний уровень", showing) is None:
        fail("the level table «средний» is not shown after choosing it")
    before = "Таблица оценок, средний уровень"
    check_told("«средний»", told.take(), "Таблица оценок, простой уровень", before)
    start = by_name(window, "начать", "push button")
    grab_focus(start)
    if wait_for_focus(window, "начать") is None:
        fail("the focus does not move to «начать»")
    press_focused("«начать»")
    for number, (answer, name, description, role, checked, picture) in enumerate(RUN):
        step = "«начать»" if number == 0 else (
            f"«ввод» on question {number}" if answer is not None else "«оценка»")
        if answer is not None:
            press(answer_button(answer), f"answer {answer}")
            enter = by_name(window, "ввод", "push button")
            grab_focus(enter)
            if wait_for_focus(window, "ввод") is None:
                fail(f"{step}: the focus does not move to «ввод»")
            press_focused(step)
        elif number > 0:
            press_focused(step)
        check_focused(step, name, description, role, checked, picture)
        check_told(step, told.take(), before, picture)
        before = picture


app = None
window = None


def main():
    global app, window
    app = find_application("light-phenomena")
    windows = [w for w in app if w is not None]
    if not windows or windows[0].name != "Световые явления":
        fail(f"window names {[w.name for w in windows]}")
    window = windows[0]
    print(f"window: {window.name!r} ({window.getRoleName()})")

    picture = by_name(window, "Титульный рисунок. Тест. Световые явления")
    if picture is None or picture.getRoleName() not in ("image", "graphic"):
        fail("the title picture is not there as a picture")
    print(f"picture: {picture.name!r}: {picture.description!r}")
    if "Тест. Световые явления." not in picture.description:
        fail("the title picture's description does not give its title")
    # "Ok" says the title's words: a pupil who cannot see hears what the title picture says.
    check_focused("the start", "Ok", "Крупная надпись, Тест. Световые явления. Внизу мелкая "
                  "строка, адрес электронной почты авторов.", BUTTON, False,
                  "Титульный рисунок. Тест. Световые явления")

    ok = focused(window)
    press(ok, "'Ok'")
    level = wait_for("Уровень простой", lambda n: n.getState().contains(pyatspi.STATE_ENABLED))
    if level is None:
        fail("after 'Ok' the level button «простой» is not enabled")
    if showing(ok):
        fail("'Ok' still shows after it was pressed")
    start = by_name(window, "начать", "push button")
    if start is None or not showing(start):
        fail("«начать» does not show after 'Ok'")
    print("Ok pressed: «Уровень простой» enabled, «начать» shown")
    check_focused("'Ok'", "Уровень простой",
                  "Уровень не выбран, кнопка начать пока недоступна. Выберите уровень стрелками. "
                  "Таблица оценок простого уровня. Максимальная оценка три балла. От нуля до "
                  "семи правильных ответов, оценка два. От восьми до десяти, оценка три.",
                  RADIO, False, "Титульный рисунок. Тест. Световые явления")

    # Choose a level through its action; the level table picture is then described, and
    # covers the title picture.
    told = ShowingEvents()
    press(level, "«простой»")
    table = wait_for("Таблица оценок, простой уровень", showing)
    if table is None:
        fail("the level table picture is not shown after choosing «простой»")
    print(f"table: {table.description!r}")
    if "От восьми до десяти, оценка три." not in table.description:
        fail("the table's description lacks its rows")
    if showing_pictures(window) != ["Таблица оценок, простой уровень"]:
        fail(f"the title picture still shows under the table: {showing_pictures(window)}")
    check_told("«простой»", told.take(), "Титульный рисунок. Тест. Световые явления", "Таблица оценок, простой уровень")

    take_the_test(told)
    print("PASS")


if __name__ == "__main__":
    main()
