// The main window set up for driving the drawing tools with the mouse: an
// 800 × 600 canvas, no drawing aids and no snapping, zoom 1, no band shown,
// and the helpers the tool tests share.
#pragma once

#include <QImage>
#include <QTest>
#include <vector>

#include "files/zeichenhilfeneinstellungen.h"
#include "kernel/speicher/global.h"
#include "kernel/speicher/objektspeicher.h"
#include "shell/fenster/shellzustand.h"
#include "shell/startumgebung.h"
#include "shell/ansicht/zeichenflaeche.h"
#include "gemeinsam/warten.h"
#include "shell/werkzeuge/flaecheneingabe.h"

class Werkzeugfenster : public Gemeinsamesfenster
{
protected:
    void SetUp() override
    {
        Gemeinsamesfenster::SetUp();
        fenster->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        const QSize rand = fenster->size() - fenster->ansicht().Zeichenflaeche->size();
        fenster->resize(rand + QSize(800, 600));
        WARTE_GLEICH(fenster->ansicht().Zeichenflaeche->size(), QSize(800, 600), 5000);
        ohnezeichenhilfen();
        zeichenhilfeneinstellungen.fangaktiv = 0;
        shell.fensteraktiv = 1;
        global.aktiverplanteil = 1;
        global.aktivefolie = 1;
        global.zoomfaktor = 1.0;
        global.mausstopp = 0;
        global.gummibandx = global.gummibandy = -1.0;
        global.teilbild = 0;
    }
    void TearDown() override
    {
        fenster->ansicht().cursorclip(false);
        Gemeinsamesfenster::TearDown();
    }
    // The tool f waiting for its first click.
    static void werkzeug(uint16_t f)
    {
        global.funktion = f;
        global.ersterpunkt = 1;
        global.zweiterpunkt = global.dritterpunkt = global.vierterpunkt = 0;
    }
    virtual void bewegen(QPoint p) { flaecheneingabe().ZeichenflaecheMouseMove({{}, {}}, p.x(), p.y()); }
    // The pointer comes to the point first: the click takes the point the move settled.
    void klicken(QPoint p, Qt::MouseButton knopf = Qt::LeftButton)
    {
        bewegen(p);
        flaecheneingabe().ZeichenflaecheMouseDown(knopf, {{}, knopf}, p.x(), p.y());
        flaecheneingabe().ZeichenflaecheMouseUp(knopf, {{}, {}}, p.x(), p.y());
    }
    void neuzeichnen()
    {
        global.teilbild = 0;
        fenster->ansicht().Figurzeichnen();
    }
    // What is on the screen equals what a full redraw paints: no band left.
    void ohnerest()
    {
        const QImage bild = fenster->ansicht().Zeichenflaeche->bildschirmbild.copy();
        neuzeichnen();
        EXPECT_EQ(bild, fenster->ansicht().Zeichenflaeche->bildschirmbild);
    }
    static std::vector<int32_t> lebende()
    {
        std::vector<int32_t> p;
        for (int32_t i = 1; i <= speicher.objektanzahl; ++i)
            if (eintraglebt(i))
                p.push_back(i);
        return p;
    }
    static bool inschritt1()
    {
        return global.ersterpunkt == 1 && global.zweiterpunkt == 0 && global.dritterpunkt == 0 &&
               global.vierterpunkt == 0;
    }
};
