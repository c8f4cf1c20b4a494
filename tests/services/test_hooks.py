from velkin.hooks import State, useState


def test_state_stores_before_emitting():
    state = State(1)
    seen = []
    state.valueChanged.connect(lambda v: seen.append((v, state.value)))
    state.value = 2
    state.set_value(3)
    assert seen == [(2, 2), (3, 3)]
    assert state.value == 3


def test_state_emits_only_when_value_differs():
    state = State([1])
    seen = []
    state.valueChanged.connect(seen.append)
    state.value = [1]
    assert seen == []
    state.value = None
    assert seen == [None]


def test_use_state_returns_state_and_setter():
    assert State().value is None
    state, set_value = useState("a")
    seen = []
    state.valueChanged.connect(seen.append)
    set_value("b")
    assert (state.value, seen) == ("b", ["b"])
