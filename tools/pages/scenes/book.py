"""The page sizes and the register of scene functions."""

SIZES = {}
for size, pages in {(640, 480): [6, 9, 10, 13, 15, 17, 19, 20, 25],
                    (641, 481): [1, 2, 3, 4, 5, 7, 16, 21, 22, 27],
                    (639, 479): [14, 29], (638, 478): [24, 30], (642, 480): [8], (641, 483): [11],
                    (641, 482): [12], (639, 481): [18], (640, 478): [23], (647, 483): [26],
                    (715, 488): [28]}.items():
    for n in pages:
        SIZES[n] = size

SCENES = {}


def scene(n, title):
    def register(fn):
        SCENES[n] = (title, fn)
        return fn
    return register
