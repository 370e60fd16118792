"""A real signal handler that runs script code while a call of the test waits for a reply."""

import signal


def during_the_wait(call, action, after=0.1):
    """Runs `call()` while SIGALRM is due to run `action()` after `after` seconds (the call waits
    for a reply delayed beyond that). Returns the call's result and a list of what the action
    returned or raised (empty when it did not run)."""
    seen = []

    def handler(*_):
        try:
            seen.append(action())
        except Exception as e:  # noqa: BLE001 - the test judges what the action raised
            seen.append(e)
    before = signal.signal(signal.SIGALRM, handler)
    signal.setitimer(signal.ITIMER_REAL, after)
    try:
        result = call()
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
        signal.signal(signal.SIGALRM, before)
    return result, seen
