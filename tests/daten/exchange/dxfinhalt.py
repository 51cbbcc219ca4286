# Opens a DXF file with ezdxf (recover + audit) and lists every entity of
# the model space with what the export tests compare with the plan: kind,
# layer, colour number and true colour, the fill of a hatch, the points and
# bulges of a polyline, the lines of a text, and the drawing's extents (also without the texts,
# whose boxes ezdxf can only estimate).
# Prints one JSON object.
import json
import sys

import ezdxf
from ezdxf import bbox, recover

doc, auditor = recover.readfile(sys.argv[1])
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
    entitaeten.append(d)
ausmass = bbox.extents(doc.modelspace())
geometrie = bbox.extents(e for e in doc.modelspace() if e.dxftype() not in ("TEXT", "MTEXT"))
print(json.dumps({
    "fehler": len(auditor.errors) + len(audit.errors),
    "entitaeten": entitaeten,
    "ausmass": [ausmass.extmin.x, ausmass.extmin.y, ausmass.extmax.x, ausmass.extmax.y] if ausmass.has_data else [],
    "geometrieausmass": [geometrie.extmin.x, geometrie.extmin.y, geometrie.extmax.x, geometrie.extmax.y]
    if geometrie.has_data else [],
}, ensure_ascii=False))
