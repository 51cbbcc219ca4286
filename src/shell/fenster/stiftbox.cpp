/*
 * Equips combo boxes that list pens and selects the entry belonging to a pen number. The delegate
 * paints the picture stored with an entry under stiftbildrolle and then its caption. stifteintrag
 * turns a position into a pen number, and stiftzeigen relies on it to find an entry, to drop added
 * ones and to add one where the pen is missing.
 */
#include "shell/fenster/stiftbox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <algorithm>

#include "kernel/speicher/stiftliste.h"
#include "render/stiftbilder.h"

namespace {

// An entry of a pen list drawn as the list shows it: the picture of the
// pen's width left of its caption.
class Stifteintragmaler : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *maler, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString text = o.text;
        // With text and icon emptied, the style draws just the background and the selection; the
        // caption kept above is painted further down, beside the picture.
        o.text.clear();
        o.icon = QIcon();
        const QWidget *w = o.widget;
        QStyle *stil = w ? w->style() : QApplication::style();
        stil->drawControl(QStyle::CE_ItemViewItem, &o, maler, w);
        const QRect r = option.rect;
        int x = r.left() + 2;
        const QImage bild = index.data(stiftbildrolle).value<QImage>();
        if (!bild.isNull()) {
            // Centres the picture in the row: 10 pixels high in a row of 16, it starts 3 below the
            // top. Without a picture the caption moves up to the left edge.
            maler->drawImage(QPoint(x, r.top() + (r.height() - bild.height()) / 2), bild);
            x += bild.width() + 6;
        }
        maler->save();
        maler->setPen(o.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text));
        maler->drawText(QRect(x, r.top(), r.right() - x, r.height()), Qt::AlignVCenter | Qt::AlignLeft, text);
        maler->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QSize text = QStyledItemDelegate::sizeHint(option, index);
        // The 10 covers the 2 pixels before the picture and the 6 after it, with 2 to spare.
        return QSize(stiftbildbreite + 10 + text.width(), std::max(16, text.height()));
    }
};

} // namespace

void stiftboxeinrichten(QComboBox &box)
{
    // Setting up a box again keeps its delegate. The class has no Q_OBJECT, so qobject_cast could
    // not tell it apart.
    if (!dynamic_cast<Stifteintragmaler *>(box.itemDelegate()))
        box.setItemDelegate(new Stifteintragmaler(&box));
    if (box.objectName() != QLatin1String("ComboBox12"))
        box.setMaxVisibleItems(99);
    box.view()->setMinimumWidth(stiftbildbreite + 150);
}

int stifteintrag(const QComboBox &liste, int position)
{
    if (position < 0 || position >= liste.count())
        return -1;
    const QVariant nummer = liste.itemData(position, stiftrolle);
    // An entry without a number stands for its own position: the one at position 3 counts as pen
    // 3.
    return nummer.isValid() ? nummer.toInt() : position;
}

void stiftzeigen(QComboBox &liste, uint8_t stift)
{
    // Keeps listeners from taking the removals, additions and selection below for a choice by the
    // user. The removal runs from the end so that the positions still to be checked do not shift.
    const QSignalBlocker sperre(&liste);
    // An entry added for another pen goes.
    for (int i = liste.count() - 1; i >= 0; --i)
        if (liste.itemData(i, zusatzrolle).toBool() && stifteintrag(liste, i) != stift)
            liste.removeItem(i);
    int position = -1;
    for (int i = 0; i < liste.count() && position < 0; ++i)
        if (stifteintrag(liste, i) == stift)
            position = i;
    if (position < 0) {
        // The number goes in as user data, which is the same role as stiftrolle, so stifteintrag
        // finds it next time. Showing pen 150 in a list without it appends an entry; showing pen 7
        // afterwards removes that entry again, thanks to the mark set below.
        liste.addItem(stiftlisteneintrag(stift), int(stift));
        position = liste.count() - 1;
        liste.setItemData(position, stiftbildzeichnen(stift), stiftbildrolle);
        liste.setItemData(position, true, zusatzrolle);
    }
    liste.setCurrentIndex(position);
}
