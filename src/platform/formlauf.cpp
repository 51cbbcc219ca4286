/*
 * Runs a dialog modally, or answers it from the innermost living Formskript. Scripts link to the
 * one they replace through aeusseres_, so they must be destroyed in reverse order of creation.
 */
#include "platform/formlauf.h"

#include <QDialog>
#include <QPushButton>

namespace {
Formskript *aktuellesformskript = nullptr;
}

int formausfuehren(QDialog &form)
{
    if (!aktuellesformskript)
        return form.exec();
    Formskript &skript = *aktuellesformskript;
    skript.formen_ << form.objectName();
    if (skript.antworten_.empty())
        return QDialog::Rejected;
    // Taken off the queue before it runs, as the answer may itself open a form that needs the next
    // one.
    const Formskript::Antwort antwort = std::move(skript.antworten_.front());
    skript.antworten_.pop_front();
    return antwort(form);
}

Formskript::Formskript(std::initializer_list<Antwort> antworten)
    : antworten_(antworten), aeusseres_(aktuellesformskript)
{
    aktuellesformskript = this;
}

Formskript::~Formskript()
{
    aktuellesformskript = aeusseres_;
}

void Formskript::antworten(std::initializer_list<Antwort> antworten)
{
    antworten_.insert(antworten_.end(), antworten);
}

Formskript::Antwort Formskript::ergebnis(int wert)
{
    return [wert](QDialog &) { return wert; };
}

Formskript::Antwort Formskript::klicken(const QString &knopf)
{
    return [knopf](QDialog &form) {
        // Shown first, as its show handler fills the fields the button reads.
        form.setResult(QDialog::Rejected);
        form.show();
        // Without such a button the result stays Rejected.
        if (auto *k = form.findChild<QPushButton *>(knopf))
            k->click();
        form.hide();
        return form.result();
    };
}
