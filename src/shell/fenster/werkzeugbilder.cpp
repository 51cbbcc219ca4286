/*
 * Builds tool icons from short drawing descriptions and makes and places the controls that carry
 * them. werkzeugbild wraps a description in an icon engine, which has werkzeugpixmap paint it at
 * the first real need and then answers from the finished icon. The placement helpers look controls
 * up by name in the main window and work from the neighbours' current geometry, so a neighbour
 * must be in place before anything is aligned to it.
 */
#include "shell/fenster/werkzeugbilder.h"

#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QSlider>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <utility>

#include "kernel/speicher/global.h"
#include "shell/fenster/fenster.h"
#include "shell/fenster/raumfenster.h"

namespace {

constexpr int bildgroesse = werkzeugbildgroesse;

// Pairs the numbers from index ab onwards; a last one without a partner is dropped, so five
// numbers give two points.
QPolygonF punkte(const QList<double> &z, qsizetype ab = 0)
{
    QPolygonF polygon;
    for (qsizetype i = ab; i + 1 < z.size(); i += 2)
        polygon << QPointF(z[i], z[i + 1]);
    return polygon;
}

// Shapes 2 to 5 take the brush the caller has set, while 6 and 7 switch it to black. Any number
// outside 0 to 7 gives the circle with the cross.
void markerzeichnen(QPainter &maler, int form)
{
    const QPointF m(12, 12);
    const QRectF r(6, 6, 12, 12);
    switch (form) {
    case 0: maler.drawLine(QPointF(12, 5), QPointF(12, 19)); maler.drawLine(QPointF(5, 12), QPointF(19, 12)); break;
    case 1: maler.drawLine(QPointF(6, 6), QPointF(18, 18)); maler.drawLine(QPointF(6, 18), QPointF(18, 6)); break;
    case 2: maler.drawEllipse(m, 6, 6); break;
    case 3: maler.drawRect(r); break;
    case 4: maler.drawPolygon(QPolygonF({{12, 5}, {19, 12}, {12, 19}, {5, 12}})); break;
    case 5: maler.drawPolygon(QPolygonF({{12, 5}, {19, 18}, {5, 18}})); break;
    case 6: maler.setBrush(Qt::black); maler.drawEllipse(m, 6, 6); break;
    case 7: maler.setBrush(Qt::black); maler.drawRect(r); break;
    default:
        maler.drawEllipse(m, 6, 6);
        maler.drawLine(QPointF(12, 4), QPointF(12, 20));
        maler.drawLine(QPointF(4, 12), QPointF(20, 12));
        break;
    }
}

// The pictogram as a picture.
QPixmap werkzeugpixmap(const QByteArray &beschreibung)
{
    QPixmap bild(bildgroesse, bildgroesse);
    // A new pixmap has undefined contents until it is filled.
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QBrush fuellung(QColor(160, 160, 160));
    bool fuellen = false;
    for (QString befehl : QString::fromLatin1(beschreibung).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // F may stand alone or directly before a command letter, and it holds to the end of the
        // description. Standing alone it leaves an empty command, skipped below.
        if (befehl.startsWith(QLatin1Char('F'))) {
            fuellen = true;
            befehl.remove(0, 1);
        }
        if (befehl.isEmpty())
            continue;
        // Set anew for every command, because dots and some markers leave a black brush behind.
        maler.setBrush(fuellen ? fuellung : Qt::NoBrush);
        const QChar art = befehl.front();
        QList<double> z;
        for (const QString &zahl : befehl.mid(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            z << zahl.toDouble();
        // Missing numbers count as 0, so a short command draws something degenerate instead of
        // reading past the list.
        auto wert = [&z](qsizetype i) { return i < z.size() ? z[i] : 0.0; };
        switch (art.toLatin1()) {
        case 'l': maler.drawLine(QPointF(wert(0), wert(1)), QPointF(wert(2), wert(3))); break;
        case 'p': maler.drawPolyline(punkte(z)); break;
        case 'g': maler.drawPolygon(punkte(z)); break;
        case 'r': maler.drawRect(QRectF(wert(0), wert(1), wert(2), wert(3))); break;
        case 'c': maler.drawEllipse(QPointF(wert(0), wert(1)), wert(2), wert(2)); break;
        case 'e': maler.drawEllipse(QPointF(wert(0), wert(1)), wert(2), wert(3)); break;
        case 'd': maler.setBrush(Qt::black); maler.drawEllipse(QPointF(wert(0), wert(1)), 1.5, 1.5); break;
        case 'm': markerzeichnen(maler, static_cast<int>(wert(0))); break;
        case 'a': {
            // Qt wants the enclosing square and sixteenths of a degree: a12,12,8,0,90 becomes the
            // square at 4,4 with side 16 and a span of 1440, counter-clockwise from three o'clock.
            const QRectF r(wert(0) - wert(2), wert(1) - wert(2), 2 * wert(2), 2 * wert(2));
            const int anfang = static_cast<int>(wert(3) * 16), weite = static_cast<int>(wert(4) * 16);
            // drawArc ignores the brush, so a filled arc is drawn as a segment closed by its
            // chord.
            if (fuellen)
                maler.drawChord(r, anfang, weite);
            else
                maler.drawArc(r, anfang, weite);
            break;
        }
        case 'b':
        case 's': {
            const QPolygonF q = punkte(z);
            // The path starts at the first point, so there must be one; a single point would give
            // no line.
            if (q.size() < 2)
                break;
            QPainterPath pfad(q.front());
            // A Bézier curve needs exactly four points; with any other number b is drawn like s.
            if (art == QLatin1Char('b') && q.size() == 4) {
                pfad.cubicTo(q[1], q[2], q[3]);
            } else {
                // Smooth through the midpoints, the given points as controls.
                for (qsizetype i = 1; i + 1 < q.size(); ++i)
                    pfad.quadTo(q[i], (q[i] + q[i + 1]) / 2);
                // The last curve ends halfway to the last point, and this line covers the rest:
                // s2,12,12,2,22,12 curves to 17,7 and then runs straight to 22,12.
                pfad.lineTo(q.back());
            }
            if (fuellen)
                pfad.closeSubpath();
            maler.drawPath(pfad);
            break;
        }
        default: break;
        }
    }
    // Ends the painting before the picture is handed out, so no painter is still active on it.
    maler.end();
    return bild;
}

// A pictogram painted when a button first shows it: the window makes some
// three hundred buttons at its start, most of them on panels that stay
// hidden. The picture and every mode of it come from the icon of the
// painted picture, as if that icon had been set at once.
class Werkzeugbildmaschine : public QIconEngine
{
public:
    explicit Werkzeugbildmaschine(QByteArray beschreibung) : beschreibung_(std::move(beschreibung)) {}

    void paint(QPainter *maler, const QRect &rechteck, QIcon::Mode modus, QIcon::State zustand) override
    {
        bild().paint(maler, rechteck, Qt::AlignCenter, modus, zustand);
    }
    // The size a layout asks for before anything is painted: the picture's
    // own, made smaller to fit as an icon of one picture does.
    QSize actualSize(const QSize &groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        // A painted picture answers for itself. Before that the size is worked out without
        // painting: 16 x 16 gives 16 x 16, 20 x 30 gives 20 x 20, and 32 x 32 stays at 24 x 24.
        if (!bild_.isNull())
            return bild_.actualSize(groesse, modus, zustand);
        QSize mass(bildgroesse, bildgroesse);
        if (mass.width() > groesse.width() || mass.height() > groesse.height())
            mass.scale(groesse, Qt::KeepAspectRatio);
        return mass;
    }
    QPixmap pixmap(const QSize &groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        return bild().pixmap(groesse, modus, zustand);
    }
    QPixmap scaledPixmap(const QSize &groesse, QIcon::Mode modus, QIcon::State zustand, qreal faktor) override
    {
        // Takes the size as device pixels and turns it back into logical ones: 48 x 48 at factor 2
        // asks for 24 x 24 at ratio 2.
        return bild().pixmap(groesse / faktor, faktor, modus, zustand);
    }
    void addPixmap(const QPixmap &pixmap, QIcon::Mode modus, QIcon::State zustand) override
    {
        // Goes through bild() so that the pictogram is painted first. Added to the still empty
        // bild_, the pixmap would make it non-null and the pictogram would never be painted.
        bild().addPixmap(pixmap, modus, zustand);
    }
    void addFile(const QString &datei, const QSize &groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        bild().addFile(datei, groesse, modus, zustand);
    }
    QList<QSize> availableSizes(QIcon::Mode modus, QIcon::State zustand) override
    {
        return bild().availableSizes(modus, zustand);
    }
    // A painted pictogram is never empty.
    bool isNull() override { return false; }
    // Copies the description and the icon, so a pictogram already painted is not painted again for
    // the copy.
    QIconEngine *clone() const override { return new Werkzeugbildmaschine(*this); }

private:
    QIcon &bild()
    {
        if (bild_.isNull())
            bild_ = QIcon(werkzeugpixmap(beschreibung_));
        return bild_;
    }

    QByteArray beschreibung_;
    QIcon bild_;
};

} // namespace

QIcon werkzeugbild(const char *beschreibung)
{
    // The byte array copies the text, so the caller's buffer need not last until the first
    // painting. A null pointer counts as a description without commands. The icon takes ownership
    // of the engine.
    return QIcon(new Werkzeugbildmaschine(QByteArray(beschreibung ? beschreibung : "")));
}

void knopfbildsetzen(QToolButton &knopf, int bildindex, const char *beschreibung)
{
    // The icon does not reveal which variant it shows, so the index is kept on the button as a
    // property.
    knopf.setProperty("ImageIndex", bildindex);
    knopf.setIcon(werkzeugbild(beschreibung));
}

QToolButton *werkzeugknopfanlegen(QWidget &eltern, const char *name, const char *hinweis, int tag, const char *bild)
{
    // The parent owns the button; the caller still has to place it.
    auto *knopf = new QToolButton(&eltern);
    knopf->setObjectName(QString::fromLatin1(name));
    knopf->setToolTip(QString::fromUtf8(hinweis));
    knopf->setCheckable(true);
    knopf->setAutoRaise(true);
    knopf->setIconSize(QSize(bildgroesse, bildgroesse));
    knopfkontextanschliessen(*knopf, tag);
    knopfbildsetzen(*knopf, 0, bild);
    return knopf;
}

void rechtsdaneben(const char *name, const char *nachbar, int oben)
{
    auto *w = raumfenster().komponente<QWidget>(QString::fromLatin1(name));
    const auto *n = raumfenster().komponente<QWidget>(QString::fromLatin1(nachbar));
    if (!w || !n)
        return;
    // Positions count from the respective parent, so the result fits where both share one. A
    // neighbour at 100 with width 60 puts the control at 168.
    w->move(n->x() + n->width() + 8, oben < 0 ? w->y() : oben);
}

void linksbuendig(const char *name, const char *nachbar)
{
    auto *w = raumfenster().komponente<QWidget>(QString::fromLatin1(name));
    const auto *n = raumfenster().komponente<QWidget>(QString::fromLatin1(nachbar));
    if (w && n)
        w->move(n->x(), w->y());
}

void setflaechenschalterpos()
{
    const auto finden = [](const char *name) { return raumfenster().komponente<QWidget>(QString::fromLatin1(name)); };
    // Gives the x position 8 pixels past the control, or -1 when the window has none of that name.
    auto rechterrand = [&finden](const char *name) {
        const auto *w = finden(name);
        return w ? w->x() + w->width() + 8 : -1;
    };
    const auto *rand = raumfenster().komponente<QCheckBox>(QStringLiteral("Randcheckbox"));
    const auto *transparenz = finden("transparenzpanel");
    int x;
    // isHidden asks for the panel's own state, so it counts as shown even while the panel around
    // it is hidden.
    if (transparenz && !transparenz->isHidden())
        x = rechterrand("transparenzpanel");
    else if (rand && rand->isChecked())
        x = rechterrand("ComboBox20");
    else
        x = rechterrand("Randcheckbox");
    if (x < 0)
        x = rechterrand("ToolBar7_flaechen");
    // The groups hang on one another: RadioGroup13 moves first, 14 aligns to it, 15 to 18 align to
    // 14, and fradiuspanel goes to its right. Another order would align to old positions.
    if (auto *g = finden("RadioGroup13"))
        g->move(x, g->y());
    linksbuendig("RadioGroup14", "RadioGroup13");
    for (const char *name : {"RadioGroup15", "RadioGroup16", "RadioGroup17", "RadioGroup18"})
        linksbuendig(name, "RadioGroup14");
    rechtsdaneben("fradiuspanel", "RadioGroup14", 2);
    if (auto *l = raumfenster().komponente<QLabel>(QStringLiteral("Label85")))
        l->setText(global.einheitenname);
}

QSlider *prozentregleranlegen(QWidget &zeile, const char *name, const QString &hinweis, int stufe,
                              std::function<void(int)> aendern)
{
    auto *null = new QLabel(QStringLiteral("0%"), &zeile);
    // The widths are read just below, so the label needs its final size now.
    null->adjustSize();
    null->move(2, 6);
    auto *regler = new QSlider(Qt::Horizontal, &zeile);
    regler->setObjectName(QString::fromLatin1(name));
    regler->setRange(0, 20);
    regler->setPageStep(1);
    // Set before the connection is made, so aendern is not called for the starting value. The hint
    // below reads the clamped value back: 7 gives 35%, and 30 becomes 20 and gives 100%.
    regler->setValue(std::clamp(stufe, 0, 20));
    regler->setToolTip(QStringLiteral("%1 %2%").arg(hinweis).arg(5 * regler->value()));
    regler->setGeometry(null->width() + 4, 2, 90, 24);
    auto *hundert = new QLabel(QStringLiteral("100%"), &zeile);
    hundert->adjustSize();
    hundert->move(regler->x() + regler->width() + 2, 6);
    zeile.setGeometry(0, 2, hundert->x() + hundert->width() + 2, 28);
    // With the slider as context the connection ends with it, and the callback moved into the
    // lambda lives just as long. aendern runs before the hint is updated.
    QObject::connect(regler, &QSlider::valueChanged, regler, [regler, hinweis, aendern = std::move(aendern)](int wert) {
        aendern(std::clamp(wert, 0, 20));
        regler->setToolTip(QStringLiteral("%1 %2%").arg(hinweis).arg(5 * wert));
    });
    return regler;
}
