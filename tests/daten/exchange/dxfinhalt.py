# Opens DXF files with ezdxf (recover + audit: the errors and repairs, the
# first few of them told) and lists every entity of the model space with
# what the export tests compare with the plan: kind, layer, colour number and
# true colour, the fill of a hatch, the points and bulges of a polyline, the
# lines of a text, and the drawing's extents (also without the texts, whose
# boxes ezdxf can only estimate, and without the texts and hatches, what our
# own import brings back).
# Prints one JSON object per file, one a line, in the order of the arguments.
import json
import sys

import ezdxf
from ezdxf import bbox, recover


def grenzen(entitaeten):
    b = bbox.extents(entitaeten)
    return [b.extmin.x, b.extmin.y, b.extmax.x, b.extmax.y] if b.has_data else []


def lesen(datei):
    doc, auditor = recover.readfile(datei)
    audit = doc.audit()
    entitaeten = []
    for e in doc.modelspace():
        d = {"art": e.dxftype(), "ebene": e.dxf.layer, "farbe": e.dxf.get("color", 256),
             "echtfarbe": e.dxf.get("true_color", -1)}
        art = e.dxftype()
        if art == "HATCH":
            d["voll"] = bool(e.dxf.solid_fill)
            d["kanten"] = [k.EDGE_TYPE if hasattr(k, "EDGE_TYPE") else type(k).__name__
                           for p in e.paths for k in getattr(p, "edges", [])]
        elif art == "LWPOLYLINE":
            d["punkte"] = len(e)
            d["geschlossen"] = bool(e.closed)
            d["woelbungen"] = [round(b, 6) for (_, _, _, _, b) in e.get_points("xyseb")]
        elif art == "TEXT":
            d["zeilen"] = [e.dxf.text]
        elif art == "MTEXT":
            d["zeilen"] = e.plain_text().split("\n")
        elif art == "CIRCLE":
            d["radius"] = e.dxf.radius
        elif art == "SPLINE":
            d["kontrollpunkte"] = e.control_point_count()
            d["passpunkte"] = e.fit_point_count()
        entitaeten.append(d)
    ms = doc.modelspace()
    return {
        "fehler": len(auditor.errors) + len(audit.errors),
        "korrekturen": len(auditor.fixes) + len(audit.fixes),
        "meldungen": [str(m) for m in auditor.errors + audit.errors + auditor.fixes + audit.fixes][:5],
        "entitaeten": entitaeten,
        "ausmass": grenzen(ms),
        "geometrieausmass": grenzen(e for e in ms if e.dxftype() not in ("TEXT", "MTEXT")),
        "importausmass": grenzen(e for e in ms if e.dxftype() not in ("TEXT", "MTEXT", "HATCH")),
    }


for datei in sys.argv[1:]:
    print(json.dumps(lesen(datei), ensure_ascii=False))
