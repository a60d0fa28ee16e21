"""The down arrow's placement keys for a level scene: it stands at its home
x and steps aside on the frames of the close-ups whose parts reach down to
where it stands, so that it covers none of them.

    placement["keys"] = down_arrow_keys(464, len(LABELS), {FRAME["r4yuanding"]})
"""

ASIDE_X = 880  # right of the level's parts, left of the bar


def down_arrow_keys(home_x, total, aside_frames, aside_x=ASIDE_X):
    keys, last = [], None
    for f in range(1, total + 1):
        x = aside_x if f in aside_frames else home_x
        if x != last:
            keys.append({"frame": f, "x": x, "tween": False})
            last = x
    return keys
