"""Where level 10's things stand, in scene coordinates (1024 x 640): the art
draws them there and the scene places their hot spots over them."""

# ---- rooms: each trigger over what it opens (x, y, w, h) ----

R1 = {
    "shelf": (140, 180, 210, 150),       # the skull on its shelf
    "top1": (380, 92, 136, 100),         # the figure mural, high on the wall
    "top2": (560, 92, 136, 100),         # the arrow mural
    "box": (168, 372, 232, 150),         # the button box on the floor
    "chest": (600, 318, 290, 190),       # the stone chest with its wooden cover
}
R1_TRIGGERS = {"t_r1skull": R1["shelf"], "t_r1top1": R1["top1"], "t_r1top2": R1["top2"], "t_r1box": R1["box"],
               "t_r1zu": R1["chest"]}

R2 = {
    "bed": (112, 286, 360, 132),         # the bed's top
    "under": (150, 420, 290, 56),        # the dark beneath it
    "wall": (520, 92, 250, 200),         # the wall of seven figures
    "basin": (560, 392, 220, 118),       # the basin with the scorpion
    "hidden": (800, 150, 100, 270),      # the wall hiding a door
}
R2_TRIGGERS = {"t_r2bed": R2["bed"], "t_r2beddown": R2["under"], "t_r2wy": R2["wall"], "t_r2tong": R2["basin"],
               "t_r2c": R2["hidden"]}

R3 = {
    "arrows": (128, 96, 210, 200),       # the arrow wall
    "door": (372, 226, 140, 210),        # the small door in the wall
    "pillar": (574, 70, 100, 400),       # the pillar
    "flower": (712, 300, 120, 176),      # the flower socket on its pedestal
    "dials": (138, 470, 250, 120),       # the dial box on the floor
    "slot": (930, 150, 60, 90),          # room 4's handle slot, seen on the side wall
}
R3_TRIGGERS = {"t_r3wb": R3["arrows"], "t_r3wd": R3["door"], "t_r3z1": R3["pillar"], "t_r3z2": R3["flower"],
               "t_r3f": R3["dials"]}

R4 = {
    "door": (424, 150, 176, 286),        # the exit
    "lock": (616, 262, 54, 80),          # its lock
    "head": (196, 86, 170, 150),         # the horned head
    "face": (700, 100, 168, 190),        # the stone face
    "tile": (612, 520, 150, 80),         # the odd tile of the floor
    "drawer": (150, 376, 200, 140),      # the drawer chest
    "slot": (30, 150, 64, 96),           # the handle slot on the side wall
}
R4_TRIGGERS = {"t_r4lock": R4["lock"], "t_r4head": R4["head"], "t_r4face": R4["face"],
               "t_r4brick": R4["tile"], "t_r4lazu": R4["drawer"], "t_r4gang": R4["slot"]}

# ---- close-ups ----

# The figure wall: the seven figures in a row, s1 to s7, each as its class
# draws it (the figure's kind by its number: parts.FIGURES).
FIGURE_XY = [(150 + k * 120, 200) for k in range(7)]  # centres
FIGURE_SIZE = 110
TKEY_SOCKET = (250, 390, 120, 120)      # the six-legged object's socket
COMPARTMENT = (600, 360, 260, 170)      # the compartment, opened

# The arrow wall: five triangles in a ring about its centre, pointing out.
ARROW_CENTRE, ARROW_RING, ARROW_SIZE = (512, 300), 170, 62

# The dial box: four dials in a row.
DIAL_XY = [(272 + k * 160, 300) for k in range(4)]  # centres
DIAL_R = 64

# The old paper in the item viewer: four symbols in a row (viewer coordinates, centred on 0, 0).
PAPER_XY = [(-150 + k * 100, 10) for k in range(4)]
PAPER_SYMBOL = 84
