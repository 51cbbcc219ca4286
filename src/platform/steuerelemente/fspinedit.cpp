#include "platform/steuerelemente/fspinedit.h"
#include "platform/steuerelemente/zahlfeldauswertung.h"

#include "platform/signalton.h"
#include "platform/zahlen.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Fixed-point texts show this many significant digits at most (a float holds
// about seven).
constexpr int wertziffern = 7;

// A double as a float, held within the float range so that the conversion is
// defined.
float alsfloat(double wert)
{
    constexpr double grenze = std::numeric_limits<float>::max();
    if (wert > grenze)
        return std::numeric_limits<float>::max();
    if (wert < -grenze)
        return -std::numeric_limits<float>::max();
    return static_cast<float>(wert);
}

bool steuerzeichen(QChar zeichen)
{
    return zeichen.unicode() < 32;
}

// The form that holds the control: its window.
QWidget *formvon(QWidget *steuerelement)
{
    return steuerelement->window();
}

// A cancel button: marked with the property "Cancel", or the reject button of
// a button box.
bool abbrechenknopf(QPushButton *knopf)
{
    if (knopf->property("Cancel").toBool())
        return true;
    auto *leiste = qobject_cast<QDialogButtonBox *>(knopf->parentWidget());
    return leiste && leiste->buttonRole(knopf) == QDialogButtonBox::RejectRole;
}

// Clicks every push button of the form that passes the test. Buttons of other
// windows inside the form (child dialogs) are not the form's.
template <typename Test>
void knoepfeklicken(QWidget *form, Test test)
{
    const auto knoepfe = form->findChildren<QPushButton *>();
    for (QPushButton *knopf : knoepfe) {
        if (knopf->window() == form && test(knopf))
            knopf->click();
    }
}

} // namespace

TFSpinEdit::TFSpinEdit(QWidget *owner)
    : QAbstractSpinBox(owner)
{
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAccelerated(false);
    setKeyboardTracking(true);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, &TFSpinEdit::OnChange);
}

QString TFSpinEdit::Text() const
{
    return lineEdit()->text();
}

void TFSpinEdit::setText(const QString &text)
{
    lineEdit()->setText(text);
}

float TFSpinEdit::Value() const
{
    QString text = Text();
    dezimaltrennerangleichen(text);
    if (text.isEmpty())
        text = QStringLiteral("0");
    double wert = 0.0;
    constexpr double grenze = std::numeric_limits<float>::max();
    if (!textzuzahlversuchen(text, wert) || std::fabs(wert) > grenze)
        return minvalue_;
    return static_cast<float>(wert);
}

float TFSpinEdit::begrenzen(double wert) const
{
    const float f = alsfloat(wert);
    if (maxvalue_ == minvalue_)
        return f;
    if (f < minvalue_)
        return minvalue_;
    if (f > maxvalue_)
        return maxvalue_;
    return f;
}

void TFSpinEdit::setValue(double wert)
{
    if (std::isnan(wert))
        return;
    setText(zahlzutextfest(begrenzen(wert), precision_, wertziffern));
}

void TFSpinEdit::setMinValue(double wert)
{
    minvalue_ = alsfloat(wert);
}

void TFSpinEdit::setMaxValue(double wert)
{
    maxvalue_ = alsfloat(wert);
}

void TFSpinEdit::setIncrement(double wert)
{
    increment_ = alsfloat(wert);
}

void TFSpinEdit::setPrecision(int stellen)
{
    precision_ = static_cast<uint8_t>(std::clamp(stellen, 0, 255));
}

void TFSpinEdit::setEditorEnabled(bool an)
{
    editorenabled_ = an;
    // The inner edit refuses every change of its own (typing, delete, cut,
    // paste, drop); the value is still set through setValue and the steps.
    lineEdit()->setReadOnly(!an || isReadOnly());
}

bool TFSpinEdit::IsValidChar(QChar zeichen) const
{
    const char16_t c = zeichen.unicode();
    bool gueltig = QStringView(u"()*+,-./0123456789").contains(zeichen) ||
                   (c >= 'a' && c <= 'z') || zeichen == dezimaltrenner() ||
                   (steuerzeichen(zeichen) && c != '\r');
    if (gueltig && !editorenabled_)
        gueltig = steuerzeichen(zeichen) && c != '\b';
    return gueltig;
}

void TFSpinEdit::UpClick()
{
    schritt(true);
}

void TFSpinEdit::DownClick()
{
    schritt(false);
}

void TFSpinEdit::schritt(bool hoch)
{
    if (isReadOnly()) {
        signalton();
        return;
    }
    const QString text = Text();
    // An expression waits for its evaluation when the field is left.
    const bool ausdruck = text.contains(QLatin1Char('+')) || text.contains(QLatin1Char('*')) ||
                          text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('(')) ||
                          text.contains(QLatin1Char(')')) ||
                          text.lastIndexOf(QLatin1Char('-')) > 0;
    if (!ausdruck) {
        const float neu = hoch ? Value() + increment_ : Value() - increment_;
        if (std::isfinite(neu))
            setValue(neu);
    }
    Q_EMIT OnUpDownClick();
}

void TFSpinEdit::stepBy(int schritte)
{
    for (int i = 0; i < std::abs(schritte); ++i)
        schritt(schritte > 0);
}

QAbstractSpinBox::StepEnabled TFSpinEdit::stepEnabled() const
{
    // Always both: a read-only field answers a step with a beep.
    return StepUpEnabled | StepDownEnabled;
}

bool TFSpinEdit::tasteverarbeiten(QChar zeichen)
{
    QWidget *form = formvon(this);
    if (zeichen == QLatin1Char('\r') && form->objectName() != QLatin1String("fTextEditor")) {
        knoepfeklicken(form, [](QPushButton *knopf) { return knopf->isDefault(); });
        return true;
    }
    if (zeichen.unicode() == 27) {
        knoepfeklicken(form, abbrechenknopf);
        return true;
    }
    if (!IsValidChar(zeichen)) {
        signalton();
        return true;
    }
    return false;
}

void TFSpinEdit::keyPressEvent(QKeyEvent *ereignis)
{
    switch (ereignis->key()) {
    case Qt::Key_Up:
        UpClick();
        ereignis->accept();
        return;
    case Qt::Key_Down:
        DownClick();
        ereignis->accept();
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Only the arrows step; the page keys mean nothing in a one-line edit.
        ereignis->accept();
        return;
    case Qt::Key_Delete:
        // Not a typed character: the inner edit deletes unless it is locked.
        QAbstractSpinBox::keyPressEvent(ereignis);
        return;
    default:
        break;
    }
    const QString text = ereignis->text();
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
        if (tasteverarbeiten(QLatin1Char('\r')))
            ereignis->accept();
        return;
    }
    if (!text.isEmpty() && tasteverarbeiten(text.front())) {
        ereignis->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(ereignis);
}

void TFSpinEdit::wheelEvent(QWheelEvent *ereignis)
{
    // The wheel does not step the value; it goes to the window around.
    ereignis->ignore();
}

void TFSpinEdit::focusInEvent(QFocusEvent *ereignis)
{
    QAbstractSpinBox::focusInEvent(ereignis);
    if (autoselect_ && !(QApplication::mouseButtons() & Qt::LeftButton))
        selectAll();
    Q_EMIT OnEnter();
}

void TFSpinEdit::focusOutEvent(QFocusEvent *ereignis)
{
    QAbstractSpinBox::focusOutEvent(ereignis);
    // Switching to another window or opening a menu does not leave the field.
    if (ereignis->reason() == Qt::ActiveWindowFocusReason || ereignis->reason() == Qt::PopupFocusReason)
        return;
    Q_EMIT OnExit();
    // A value inside the range keeps its text as typed.
    const float wert = Value();
    if (begrenzen(wert) != wert)
        setValue(wert);
}

void TFSpinEdit::changeEvent(QEvent *ereignis)
{
    QAbstractSpinBox::changeEvent(ereignis);
    // Setting ReadOnly also unlocks the inner edit; a disabled editor stays locked.
    if (ereignis->type() == QEvent::ReadOnlyChange)
        lineEdit()->setReadOnly(!editorenabled_ || isReadOnly());
}

QSize TFSpinEdit::sizeHint() const
{
    // Room for a value of seven digits with two decimals beside the button.
    QSize groesse = QAbstractSpinBox::sizeHint();
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QSize text(fontMetrics().horizontalAdvance(QStringLiteral("-0000000,00 ")),
                     lineEdit()->sizeHint().height());
    const QSize noetig = style()->sizeFromContents(QStyle::CT_SpinBox, &option, text, this);
    groesse.setWidth(std::max(groesse.width(), noetig.width()));
    return groesse.expandedTo(minimumSizeHint());
}

QSize TFSpinEdit::minimumSizeHint() const
{
    // At least one line of the control's font with the frame around it.
    QSize groesse = QAbstractSpinBox::minimumSizeHint();
    const QFontMetrics mass(font());
    groesse.setHeight(std::max(groesse.height(), mass.height() + mass.height() / 4 + 9));
    return groesse;
}
