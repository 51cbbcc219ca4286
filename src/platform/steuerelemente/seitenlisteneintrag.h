// The entries of the side panels' lists (hatches, textures, symbols): the
// full width of the list, 90 pixels high, on the selection colour when
// chosen and on the button colour otherwise. Each list paints its picture
// and caption over that.
#pragma once

#include <QPainter>
#include <QStyledItemDelegate>

class Seitenlisteneintrag : public QStyledItemDelegate
{
public:
    static constexpr int hoehe = 90;

    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), hoehe};
    }

protected:
    // Fills the entry's background; true for the chosen entry.
    static bool hintergrundzeichnen(QPainter &maler, const QStyleOptionViewItem &option)
    {
        const bool gewaehlt = option.state & QStyle::State_Selected;
        maler.fillRect(option.rect, option.palette.color(gewaehlt ? QPalette::Highlight : QPalette::Button));
        return gewaehlt;
    }
};
