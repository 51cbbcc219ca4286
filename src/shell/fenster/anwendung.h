// The program's application object: QApplication with every event delivered
// inside a command frame (kernel/speicher/befehlsrahmen.h), so that memory
// running out in a handler without a frame of its own takes back what that
// handler did, or ends in the emergency save, instead of leaving the message
// loop through std::terminate.
#pragma once

#include <QApplication>

class TAnwendung : public QApplication
{
public:
    TAnwendung(int &argc, char **argv);
    bool notify(QObject *ziel, QEvent *ereignis) override;
};
