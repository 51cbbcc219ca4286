// Modal forms, in place of the toolkit's ShowModal: every modal form of the
// program runs through formausfuehren(), so that a test answers it by script
// and nothing blocks a headless run (as Meldungsskript does for messages).
#pragma once

#include <QStringList>
#include <deque>
#include <functional>
#include <initializer_list>

class QDialog;

// Shows the form modally and gives its result (QDialog::exec()).
int formausfuehren(QDialog &form);

// While an instance lives, forms are not shown: the object name of each form is
// recorded and the next answer of the queue runs on it. An answer may act on
// the form as a user would (fill a field, click a button) and gives the
// result; an empty queue closes the form (QDialog::Rejected). Instances nest;
// the innermost one answers.
class Formskript
{
public:
    using Antwort = std::function<int(QDialog &)>;
    explicit Formskript(std::initializer_list<Antwort> antworten = {});
    ~Formskript();
    Formskript(const Formskript &) = delete;
    Formskript &operator=(const Formskript &) = delete;

    // An answer that only gives the result.
    static Antwort ergebnis(int wert);
    // An answer that shows the form, clicks its button of that object name
    // and gives the form's result afterwards.
    static Antwort klicken(const QString &knopf);

    void antworten(std::initializer_list<Antwort> antworten);
    const QStringList &formen() const { return formen_; }

private:
    friend int formausfuehren(QDialog &form);
    std::deque<Antwort> antworten_;
    QStringList formen_;
    Formskript *aeusseres_ = nullptr;
};
