// The program's numeric entry control: a one-line edit with an up/down button
// holding a floating-point value with a fixed number of decimals. The value
// lives in the text, so the field may hold an expression until it is left;
// the dialogs evaluate it then (zahlfeldauswertung.h).
#pragma once

#include <QAbstractSpinBox>
#include <cstdint>

class TFSpinEdit : public QAbstractSpinBox
{
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText NOTIFY OnChange USER true)
    Q_PROPERTY(float Value READ Value WRITE setValue)
    Q_PROPERTY(float MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(float MaxValue READ MaxValue WRITE setMaxValue)
    Q_PROPERTY(float Increment READ Increment WRITE setIncrement)
    Q_PROPERTY(int Precision READ Precision WRITE setPrecision)
    Q_PROPERTY(bool EditorEnabled READ EditorEnabled WRITE setEditorEnabled)
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE setAutoSelect)

public:
    explicit TFSpinEdit(QWidget *owner = nullptr);

    QString Text() const;
    void setText(const QString &text);

    // The text read as a number (either decimal separator, empty = 0); a text
    // that is no number, or none a float holds, reads as MinValue.
    float Value() const;
    // Clamps and writes the value with Precision decimals. Values beyond the
    // float range are held at its limits; not-a-number leaves the text alone.
    void setValue(double wert);

    float MinValue() const { return minvalue_; }
    void setMinValue(double wert);
    float MaxValue() const { return maxvalue_; }
    void setMaxValue(double wert);
    float Increment() const { return increment_; }
    void setIncrement(double wert);
    int Precision() const { return precision_; }
    void setPrecision(int stellen);
    // False: typing, cut and paste are refused; the button and the arrow keys
    // still step the value.
    bool EditorEnabled() const { return editorenabled_; }
    void setEditorEnabled(bool an);
    // True: entering the field with the keyboard selects its whole text.
    bool AutoSelect() const { return autoselect_; }
    void setAutoSelect(bool an) { autoselect_ = an; }

    // Whether a typed character is taken: the characters of numbers and
    // expressions, lower-case letters, the decimal separator and control
    // characters other than Enter.
    bool IsValidChar(QChar zeichen) const;

    // The up and down actions of the button and the arrow keys. A text that
    // holds an expression is not stepped; OnUpDownClick follows unless the
    // field is read-only.
    virtual void UpClick();
    virtual void DownClick();

    // The value clamped into MinValue..MaxValue (unchanged when both are equal).
    float begrenzen(double wert) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void OnChange();
    void OnEnter();
    // Raised when the focus leaves the field for another control of the
    // program, before the field clamps its value.
    void OnExit();
    void OnUpDownClick();

protected:
    void stepBy(int schritte) override;
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *ereignis) override;
    void wheelEvent(QWheelEvent *ereignis) override;
    void focusInEvent(QFocusEvent *ereignis) override;
    void focusOutEvent(QFocusEvent *ereignis) override;
    void changeEvent(QEvent *ereignis) override;

private:
    void schritt(bool hoch);
    bool tasteverarbeiten(QChar zeichen);

    float minvalue_ = 0.0f;
    float maxvalue_ = 0.0f;
    float increment_ = 1.0f;
    uint8_t precision_ = 2;
    bool editorenabled_ = true;
    bool autoselect_ = true;
};
