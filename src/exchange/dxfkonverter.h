// The DXF converter of the DXF export: an MBA file as the MBA writer wrote
// it becomes a DXF drawing in the AutoCAD 2000 format, written through
// dxflib. The MBA layers become DXF layers of the same names, the line
// styles line types, the pens line weights, the colours true colours (with
// the nearest of the basic colour numbers beside them), lines, arcs,
// circles, ellipses, polygons, Bézier curves and texts the DXF entities of
// their kind; the dimensions arrive as the lines and texts the writer broke
// them into. The sheet's lower left corner is the DXF origin, y upward, in
// millimetres.
#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

#include "exchange/mbaformat.h"

class QIODevice;

struct Dxfkonvertierung
{
    bool gut = false;
    QString fehler;  // German, when the MBA file could not be converted
    // The file holds nothing the DXF carries (gut is false, fehler says so):
    // no empty drawing is written without a word.
    bool leer = false;
    QByteArray dxf;  // the DXF file
    int32_t objekte = 0;
};

// Converts the bytes of an MBA file (through a Dxfwandler, in memory).
Dxfkonvertierung mbainsdxf(const QByteArray &mba);

// The converter fed piece by piece, as the MBA writer hands its records on
// (each piece whole records, the first one beginning with the header), so
// that neither the MBA text nor the DXF text is ever held whole: the
// entities go to 'lager' (a device open for reading and writing, empty) as
// the pieces arrive; abschliessen writes the finished DXF file to its
// target: header and tables, then the entities from 'lager', then the
// objects section.
class Dxfwandler : public Mbaabnehmer
{
public:
    explicit Dxfwandler(QIODevice &lager);
    ~Dxfwandler() override;
    Dxfwandler(const Dxfwandler &) = delete;
    Dxfwandler &operator=(const Dxfwandler &) = delete;

    void aufnehmen(const QByteArray &stueck) override;
    // After the last piece: true when the records held nothing the DXF
    // carries; fehler() then says so and abschliessen() writes nothing.
    bool leerpruefen();
    // False when the records could not be converted (fehler() says why in
    // German) or a write failed (schreibfehler()).
    bool abschliessen(QIODevice &ziel);

    bool gut() const;
    QString fehler() const;
    bool schreibfehler() const;
    int32_t objekte() const;

private:
    struct Lauf;
    std::unique_ptr<Lauf> lauf_;
};

// A DXF layer name from an MBA layer name: the characters DXF does not
// allow in names ( < > / \ " : ; ? * | = ` ) become "_".
QString dxfebenenname(const QString &name);
