/*
 * Keeps the canvas calls reported to it in a list and repeats the drawing on an optional second
 * canvas. Calls enter through protokoll, which decides what is kept; the query methods then scan
 * that list in call order. The drawing overrides record nothing themselves: they fetch the target
 * through weiter(), which first hands it the current state, and then call its public method.
 * Without a target they draw nothing and the list is the whole result.
 */
#include "platform/leinwandaufzeichnung.h"

Leinwandaufzeichnung::Leinwandaufzeichnung(QSize groesse, Leinwand *weiter) : groesse_(groesse), weiter_(weiter)
{
    protokollaktiv_ = true;
}

// A null target is allowed and gives the size 1000 × 1000. With a target the stored size is just a
// start value, since groesse() asks the target again on each call.
Leinwandaufzeichnung::Leinwandaufzeichnung(Leinwand *weiter)
    : Leinwandaufzeichnung(weiter ? weiter->groesse() : QSize(1000, 1000), weiter)
{
}

Leinwandaufzeichnung::~Leinwandaufzeichnung() = default;

QSize Leinwandaufzeichnung::groesse() const
{
    return weiter_ ? weiter_->groesse() : groesse_;
}

void Leinwandaufzeichnung::protokoll(Leinwandaufruf &&aufruf)
{
    // Drawing calls are kept in any case. For the rest the order of Aufrufart counts: kinds up to
    // and including pfadalsclip are kept even with zustandaufzeichnen_ off, later ones need it on,
    // so moving an enum value changes what is recorded.
    if (zeichenaufruf(aufruf.art) || zustandaufzeichnen_ || aufruf.art <= Aufrufart::pfadalsclip)
        aufrufe_.push_back(std::move(aufruf));
}

int Leinwandaufzeichnung::anzahl(Aufrufart art) const
{
    int n = 0;
    for (const Leinwandaufruf &a : aufrufe_)
        n += a.art == art ? 1 : 0;
    return n;
}

// The pointers refer to elements of aufrufe_. The next recorded call may move the vector's storage
// and leeren() destroys the elements, so use the result before either happens.
std::vector<const Leinwandaufruf *> Leinwandaufzeichnung::alle(Aufrufart art) const
{
    std::vector<const Leinwandaufruf *> ergebnis;
    for (const Leinwandaufruf &a : aufrufe_)
        if (a.art == art)
            ergebnis.push_back(&a);
    return ergebnis;
}

const Leinwandaufruf *Leinwandaufzeichnung::letzter(Aufrufart art) const
{
    for (auto i = aufrufe_.rbegin(); i != aufrufe_.rend(); ++i)
        if (i->art == art)
            return &*i;
    return nullptr;
}

QStringList Leinwandaufzeichnung::folge() const
{
    QStringList namen;
    for (const Leinwandaufruf &a : aufrufe_)
        if (zeichenaufruf(a.art))
            namen << QString::fromLatin1(aufrufname(a.art));
    return namen;
}

std::vector<QPoint> Leinwandaufzeichnung::punkte(Aufrufart art) const
{
    std::vector<QPoint> ergebnis;
    for (const Leinwandaufruf &a : aufrufe_)
        if (a.art == art)
            ergebnis.insert(ergebnis.end(), a.punkte.begin(), a.punkte.end());
    return ergebnis;
}

Leinwand *Leinwandaufzeichnung::weiter()
{
    // The target takes over the state at the moment of drawing, not at each setter, so an override
    // must fetch its target here instead of reading weiter_ directly.
    if (weiter_)
        weiter_->zustanduebernehmen(*this);
    return weiter_;
}

void Leinwandaufzeichnung::linienzuegezeichnen(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen)
{
    if (Leinwand *w = weiter())
        w->linienzuege(punkte, anzahlen);
}

void Leinwandaufzeichnung::vieleckezeichnen(std::span<const QPoint> punkte, std::span<const int32_t> anzahlen)
{
    if (Leinwand *w = weiter())
        w->vielecke(punkte, anzahlen);
}

void Leinwandaufzeichnung::rechteckzeichnen(const Pixelrechteck &r)
{
    if (Leinwand *w = weiter())
        w->rechteck(r.links, r.oben, r.rechts, r.unten);
}

void Leinwandaufzeichnung::rechteckfuellenzeichnen(const Pixelrechteck &r)
{
    if (Leinwand *w = weiter())
        w->rechteckfuellen(r.links, r.oben, r.rechts, r.unten);
}

void Leinwandaufzeichnung::rechteckrahmenzeichnen(const Pixelrechteck &r)
{
    if (Leinwand *w = weiter())
        w->rechteckrahmen(r.links, r.oben, r.rechts, r.unten);
}

void Leinwandaufzeichnung::bogenzeichnen(Bogenart art, const Pixelrechteck &b, QPoint s, QPoint e)
{
    Leinwand *w = weiter();
    if (!w)
        return;
    switch (art) {
    case Bogenart::ellipse: w->ellipse(b.links, b.oben, b.rechts, b.unten); break;
    case Bogenart::bogen: w->bogen(b.links, b.oben, b.rechts, b.unten, s.x(), s.y(), e.x(), e.y()); break;
    case Bogenart::ausschnitt: w->kreisausschnitt(b.links, b.oben, b.rechts, b.unten, s.x(), s.y(), e.x(), e.y()); break;
    case Bogenart::abschnitt: w->kreisabschnitt(b.links, b.oben, b.rechts, b.unten, s.x(), s.y(), e.x(), e.y()); break;
    }
}

void Leinwandaufzeichnung::textzeichnen(int32_t x, int32_t y, const QString &text)
{
    if (Leinwand *w = weiter())
        w->textausgeben(x, y, text);
}

void Leinwandaufzeichnung::pixelschreiben(int32_t x, int32_t y, uint32_t farbe)
{
    if (Leinwand *w = weiter())
        w->pixelsetzen(x, y, farbe);
}

uint32_t Leinwandaufzeichnung::pixelholen(int32_t x, int32_t y)
{
    if (Leinwand *w = weiter())
        return w->pixellesen(x, y);
    // All bits set stands for no readable pixel; Leinwandbild returns the same value without an
    // image or outside the clip.
    return 0xFFFFFFFFu;
}

void Leinwandaufzeichnung::bildkopierenzeichnen(const Pixelrechteck &z, const QImage &quelle, const Pixelrechteck &q,
                                                Rasterop op, std::optional<uint32_t> transparentfarbe)
{
    Leinwand *w = weiter();
    if (!w)
        return;
    // A set colour selects the target's transparent copy, which takes no raster operation; op is
    // passed on in the other branch alone.
    if (transparentfarbe)
        w->bildtransparentkopieren(z.links, z.oben, z.breite(), z.hoehe(), quelle, q.links, q.oben, q.breite(),
                                   q.hoehe(), *transparentfarbe);
    else
        w->bildkopieren(z.links, z.oben, z.breite(), z.hoehe(), quelle, q.links, q.oben, q.breite(), q.hoehe(), op);
}

void Leinwandaufzeichnung::parallelogrammzeichnen(QPoint p1, QPoint p2, QPoint p3, const QImage &quelle,
                                                  const Pixelrechteck &q, std::optional<uint32_t> transparentfarbe)
{
    if (Leinwand *w = weiter())
        w->parallelogrammkopieren(p1, p2, p3, quelle, q, transparentfarbe);
}
