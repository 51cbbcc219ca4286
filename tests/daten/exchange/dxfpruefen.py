# Opens a DXF file with ezdxf, the independent reader the tests judge the
# DXF export by: its recover module and audit must find no error, and the
# entities are counted per layer and kind. Prints one JSON object.
import json
import sys

import ezdxf
from ezdxf import recover

doc, auditor = recover.readfile(sys.argv[1])
audit = doc.audit()
zaehlung = {}
arten = {}
texte = []
for e in doc.modelspace():
    zaehlung[e.dxf.layer] = zaehlung.get(e.dxf.layer, 0) + 1
    schluessel = e.dxf.layer + "/" + e.dxftype()
    arten[schluessel] = arten.get(schluessel, 0) + 1
    if e.dxftype() == "TEXT":
        texte.append(e.dxf.text)
    elif e.dxftype() == "MTEXT":
        texte.append(e.text)
print(json.dumps({
    "fehler": len(auditor.errors) + len(audit.errors),
    "korrekturen": len(auditor.fixes) + len(audit.fixes),
    "version": doc.dxfversion,
    "ebenen": [l.dxf.name for l in doc.layers],
    "linientypen": [l.dxf.name for l in doc.linetypes],
    "jeebene": zaehlung,
    "arten": arten,
    "texte": texte,
    "einheit": doc.header.get("$INSUNITS", 0),
}, ensure_ascii=False))
