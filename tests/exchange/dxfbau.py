#!/usr/bin/python3
"""Writes the DXF fixtures of the import tests with ezdxf, an independent
DXF writer. Usage: dxfbau.py <name> <file> [binary]"""
import sys
import ezdxf
from ezdxf.enums import TextEntityAlignment


def alles(doc):
    msp = doc.modelspace()
    doc.layers.add("Wände", color=1)
    doc.layers.add("Türen", color=5, linetype="DASHED")
    doc.layers.add("Text", color=3)
    msp.add_line((0, 0), (100, 0), dxfattribs={"layer": "Wände"})
    msp.add_line((0, 0, 5), (10, 0, 5), dxfattribs={"layer": "Wände"})
    msp.add_line((0, 0, 0), (10, 0, 5), dxfattribs={"layer": "Wände"})
    msp.add_arc((50, 50), 10, 350, 10, dxfattribs={"layer": "Wände"})
    msp.add_circle((20, 30), 5, dxfattribs={"layer": "Türen", "color": 3})
    msp.add_ellipse((200, 0), major_axis=(20, 0), ratio=0.5, start_param=0, end_param=6.283185307179586,
                    dxfattribs={"layer": "Türen"})
    msp.add_lwpolyline([(0, 100, 0, 0, 1), (10, 100, 0, 0, 0), (10, 110, 0, 0, 0), (0, 110, 0, 0, 0)],
                       format="xyseb", close=True, dxfattribs={"layer": "Wände"})
    msp.add_spline([(0, 200), (10, 210), (20, 200), (30, 210)], dxfattribs={"layer": "Türen"})
    msp.add_text("Hallo", height=2.5, dxfattribs={"layer": "Text", "insert": (5, 60), "rotation": 30})
    msp.add_solid([(0, 300), (10, 300), (0, 310), (10, 310)], dxfattribs={"layer": "Wände"})
    msp.add_line((300, 300), (310, 300), dxfattribs={"layer": "Wände", "linetype": "DASHED"})
    griff = doc.blocks.new("Griff")
    griff.add_line((0, 0), (2, 0), dxfattribs={"layer": "0", "color": 0})
    tuer = doc.blocks.new("Tuer", base_point=(0, 0))
    tuer.add_line((0, 0), (0, 10), dxfattribs={"layer": "0", "color": 0})
    tuer.add_arc((0, 0), 10, 0, 90, dxfattribs={"layer": "0"})
    tuer.add_blockref("Griff", (1, 5), dxfattribs={"layer": "0"})
    msp.add_blockref("Tuer", (400, 0), dxfattribs={"layer": "Türen", "color": 1})
    msp.add_blockref("Tuer", (500, 0), dxfattribs={"layer": "Türen", "xscale": -1, "rotation": 0})
    msp.add_blockref("Tuer", (600, 0), dxfattribs={"layer": "Türen", "xscale": 2, "yscale": 2, "rotation": 90})


def blaetter(doc):
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 0))
    psp = doc.layout("Layout1")
    psp.add_line((0, 0), (0, 20))
    psp.add_line((0, 20), (20, 20))


def zyklisch(doc):
    msp = doc.modelspace()
    a = doc.blocks.new("A")
    a.add_line((0, 0), (1, 0))
    a.add_blockref("A", (1, 0))
    msp.add_blockref("A", (0, 0))


def tief(doc):
    msp = doc.modelspace()
    vorher = None
    for k in range(100):
        b = doc.blocks.new("B%d" % k)
        b.add_line((0, 0), (1, 0))
        if vorher:
            b.add_blockref(vorher, (1, 0))
        vorher = "B%d" % k
    msp.add_blockref(vorher, (0, 0))


def tiefeblöcke(doc):
    # Deeply nested blocks that the layout does not insert.
    msp = doc.modelspace()
    msp.add_line((0, 0), (1, 1))
    vorher = None
    for k in range(100):
        b = doc.blocks.new("B%d" % k)
        b.add_line((0, 0), (1, 0))
        if vorher:
            b.add_blockref(vorher, (1, 0))
        vorher = "B%d" % k


def symbol(doc):
    msp = doc.modelspace()
    msp.add_line((0, 0), (100, 0))
    msp.add_line((100, 0), (100, 50))


def bemassung(doc):
    # A linear, a radius and an angle dimension, each with its block of
    # lines, arrows and text.
    msp = doc.modelspace()
    msp.add_line((0, 0), (100, 0))
    masse = {"dimlfac": 1}
    msp.add_linear_dim(base=(0, 20), p1=(0, 0), p2=(100, 0), override=masse).render()
    msp.add_circle((200, 0), 30)
    msp.add_radius_dim(center=(200, 0), radius=30, angle=45, override=masse).render()
    msp.add_angular_dim_2l(base=(340, 20), line1=((300, 0), (370, 70)), line2=((300, 0), (400, 0)),
                           override=masse).render()


def texte(doc):
    # Texts on their alignment: left on the baseline, centred, right, aligned
    # between two points, middle centre, each with its insertion point where
    # a CAD program puts it (the start of the baseline); multi-line texts by
    # their attachment point; an attribute placed at the top right.
    msp = doc.modelspace()
    msp.add_text("Links", height=2, dxfattribs={"insert": (0, 0)})
    for text, einfuegung, ausrichtung, lage in [
            ("Zentriert", (40, 10), (50, 10), TextEntityAlignment.CENTER),
            ("Rechts", (80, 20), (100, 20), TextEntityAlignment.RIGHT),
            ("Mitte", (45, 39), (50, 40), TextEntityAlignment.MIDDLE_CENTER)]:
        t = msp.add_text(text, height=2)
        t.set_placement(ausrichtung, align=lage)
        t.dxf.insert = einfuegung
    msp.add_text("Ausgerichtet", height=2).set_placement((0, 30), (40, 30), align=TextEntityAlignment.ALIGNED)
    msp.add_mtext("Oben\\PRechts", dxfattribs={"char_height": 2, "insert": (200, 100), "attachment_point": 3})
    msp.add_mtext("Mitte\\PZwei", dxfattribs={"char_height": 2, "insert": (200, 50), "attachment_point": 5})
    schild = doc.blocks.new("Schild")
    schild.add_line((0, 0), (10, 0))
    schild.add_attdef("NR", (0, 0), dxfattribs={"height": 1})
    ref = msp.add_blockref("Schild", (300, 0))
    a = ref.add_attrib("NR", "A1", (305, 5), dxfattribs={"height": 1})
    a.set_placement((305, 5), align=TextEntityAlignment.TOP_RIGHT)
    a.dxf.insert = (303, 4)


def gedreht(doc):
    # The active viewport turned by 30 degrees.
    doc.modelspace().add_line((0, 0), (10, 0))
    doc.viewports.get("*Active")[0].dxf.view_twist = 30


# --- The CAD drawing as one picture -----------------------------------------

def halbkreis(doc):
    doc.modelspace().add_arc((0, 0), 10, 0, 180)


def viertelbogen(doc):
    # From 45 to 135 degrees: the top of the circle lies inside the sweep.
    doc.modelspace().add_arc((0, 0), 10, 45, 135)


def ellipsenbogen(doc):
    doc.modelspace().add_ellipse((0, 0), major_axis=(20, 0), ratio=0.5, start_param=0, end_param=3.141592653589793)


def gestreckterbogen(doc):
    # A half circle in an insert scaled 2 by 1 and turned by 90 degrees.
    b = doc.blocks.new("Bogen")
    b.add_arc((0, 0), 10, 0, 180)
    doc.modelspace().add_blockref("Bogen", (0, 0), dxfattribs={"xscale": 2, "yscale": 1, "rotation": 90})


def vielekreise(doc):
    # 300 inserts of 1000 circles: more points than one picture may hold.
    b = doc.blocks.new("Kreise")
    for k in range(1000):
        b.add_circle((k, 0), 0.4)
    msp = doc.modelspace()
    for k in range(300):
        msp.add_blockref("Kreise", (0, k))


def kurzbogen(doc):
    doc.modelspace().add_arc((0, 0), 10, 80, 100)


def ellipsenviertel(doc):
    doc.modelspace().add_ellipse((0, 0), major_axis=(20, 0), ratio=0.5, start_param=0, end_param=1.5707963267948966)


def fernbogen(doc):
    # A short elliptical arc far from its centre, alone in the drawing.
    doc.modelspace().add_ellipse((0, 0), major_axis=(100, 0), ratio=0.5, start_param=1.3962634015954636,
                                 end_param=1.7453292519943295)


def gedrehterbogen(doc):
    b = doc.blocks.new("B")
    b.add_arc((0, 0), 10, 80, 100)
    doc.modelspace().add_blockref("B", (50, 0), dxfattribs={"rotation": 90})


def textrand(doc):
    # Texts only, one of them on the top edge of the drawing.
    msp = doc.modelspace()
    msp.add_text("Oben", height=5, dxfattribs={"insert": (0, 100)})
    msp.add_text("Unten", height=2.5, dxfattribs={"insert": (0, 0)})


def eintext(doc):
    doc.modelspace().add_text("Allein", height=2.5, dxfattribs={"insert": (10, 10)})


def ausrichtung(doc):
    # Texts placed against their alignment point, as a title block has them.
    # The insertion point is left where another program would compute it
    # from its own font, here at the origin: the alignment point counts.
    msp = doc.modelspace()
    A = ezdxf.enums.TextEntityAlignment
    faelle = [("Links", A.LEFT, (10, 10), None, 0), ("Mitte", A.CENTER, (100, 20), None, 0),
              ("Rechts", A.RIGHT, (100, 30), None, 0), ("Mittig", A.MIDDLE, (100, 40), None, 0),
              ("ObenLinks", A.TOP_LEFT, (10, 50), None, 0), ("UntenRechts", A.BOTTOM_RIGHT, (100, 60), None, 0),
              ("MitteMitte", A.MIDDLE_CENTER, (100, 70), None, 0), ("Ausgerichtet", A.ALIGNED, (10, 80), (60, 80), 0),
              ("Eingepasst", A.FIT, (10, 90), (60, 90), 0), ("Senkrecht", A.RIGHT, (200, 0), None, 90)]
    for text, art, p1, p2, drehung in faelle:
        t = msp.add_text(text, height=2.5, dxfattribs={"rotation": drehung})
        t.set_placement(p1, p2, align=art)
        if art not in (A.LEFT, A.ALIGNED, A.FIT):
            t.dxf.insert = (0, 0)


def textlaengen(doc):
    msp = doc.modelspace()
    for k, (text, hoehe) in enumerate([("M", 50), ("M" * 20, 50), ("M", 2.5), ("M" * 20, 2.5)]):
        msp.add_text(text, height=hoehe, dxfattribs={"insert": (0, 100 * k)})


def spiegelhalbkreis(doc):
    msp = doc.modelspace()
    halb = doc.blocks.new("Halb")
    halb.add_arc((0, 0), 10, 0, 180)
    msp.add_blockref("Halb", (0, 0))
    msp.add_blockref("Halb", (100, 0), dxfattribs={"xscale": -1})
    msp.add_blockref("Halb", (200, 0), dxfattribs={"yscale": -1})


def ungleich(doc):
    # A circle and an arc in a block scaled 2 : 1, and the same turned by 45
    # degrees inside the scaled block (a sheared image).
    msp = doc.modelspace()
    rund = doc.blocks.new("Rund")
    rund.add_circle((0, 0), 10)
    rund.add_arc((0, 0), 5, 0, 90)
    schief = doc.blocks.new("Schief")
    schief.add_blockref("Rund", (0, 0), dxfattribs={"rotation": 45})
    msp.add_blockref("Rund", (200, 0), dxfattribs={"xscale": 2, "yscale": 1})
    msp.add_blockref("Schief", (400, 0), dxfattribs={"xscale": 2, "yscale": 1})


def feindlich(doc):
    # Numbers no drawing holds, beside a text that must still arrive.
    msp = doc.modelspace()
    msp.add_text("Gut", height=2.5, dxfattribs={"insert": (0, 0)})
    msp.add_text("Gedreht", height=2.5, dxfattribs={"insert": (5, 5), "rotation": 1e300})
    msp.add_text("Riesig", height=1e300, dxfattribs={"insert": (5, 10)})
    msp.add_text("Breit", height=1e30, dxfattribs={"insert": (5, 15)})
    msp.add_arc((20, 20), 5, 1e300, -1e300)
    msp.add_circle((30, 30), 1e300)
    msp.add_ellipse((40, 40), major_axis=(1e300, 0), ratio=0.5)
    msp.add_ellipse((50, 50), major_axis=(10, 0), ratio=0.5, start_param=1e300, end_param=-1e300)
    msp.add_text("Unzahl", height=2.5, dxfattribs={"insert": (5, 20), "rotation": float("nan")})


def verdreht(doc):
    # A view twist beyond any turn.
    doc.modelspace().add_line((0, 0), (10, 0))
    doc.viewports.get("*Active")[0].dxf.view_twist = 1e300


def nichts(doc):
    # Nothing that is imported: a hatch and a line that leaves the plane.
    msp = doc.modelspace()
    schraffur = msp.add_hatch()
    schraffur.paths.add_polyline_path([(0, 0), (10, 0), (10, 10)])
    msp.add_line((0, 0, 0), (10, 0, 5))


def pfeilbemassung(doc):
    # Dimensions as another program draws them: their parts in anonymous blocks.
    msp = doc.modelspace()
    msp.add_linear_dim(base=(0, 10), p1=(0, 0), p2=(100, 0), dimstyle="Standard").render()
    msp.add_radius_dim(center=(200, 0), radius=20, angle=45, dimstyle="Standard").render()


# --- The CAD drawing as one picture -----------------------------------------

def halbkreis(doc):
    doc.modelspace().add_arc((0, 0), 10, 0, 180)


name, ziel = sys.argv[1], sys.argv[2]
doc = ezdxf.new("R2010", setup=True)
fixtures = {"alles": alles, "blaetter": blaetter, "zyklisch": zyklisch, "tief": tief, "tiefebloecke": tiefeblöcke,
            "symbol": symbol, "bemassung": bemassung, "texte": texte, "gedreht": gedreht,
            "halbkreis": halbkreis, "viertelbogen": viertelbogen, "ellipsenbogen": ellipsenbogen,
            "gestreckterbogen": gestreckterbogen, "vielekreise": vielekreise}
fixtures.update({f.__name__: f for f in (kurzbogen, ellipsenviertel, fernbogen, gedrehterbogen, textrand,
                                         eintext, ausrichtung, textlaengen, spiegelhalbkreis, ungleich,
                                         feindlich, verdreht, nichts, pfeilbemassung)})
fixtures[name](doc)
if len(sys.argv) > 3 and sys.argv[3] == "binary":
    doc.saveas(ziel, fmt="bin")
else:
    doc.saveas(ziel)
