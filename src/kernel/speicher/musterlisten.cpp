/*
 * Drops replaced hatches from the missing list and takes library textures into the drawing's own
 * lists, telling the style lists only once the data has changed.
 */
#include "kernel/speicher/musterlisten.h"

#include <QFileInfo>
#include <QImage>

#include "kernel/speicher/global.h"
#include "kernel/speicher/meldewege.h"
#include "platform/zustandsanmeldung.h"

TMusterlisten musterlisten;
static const Zustandsanmeldung musterlistenanmeldung(musterlisten);

bool fehlendeschraffurentfernen(const QString &name)
{
    // Removes every duplicate of the name; an unlisted name raises no notification.
    if (musterlisten.fehlendeschraffuren.removeAll(name) == 0)
        return false;
    meldewege().stillisten->fehlendeschraffurentfernt(name);
    return true;
}

int32_t zeichnungstexturanmelden(int32_t bibliotheksposition)
{
    if (bibliotheksposition < 0 || bibliotheksposition >= musterlisten.texturbibliothek.size())
        return -1;
    const QString pfad = musterlisten.texturbibliothek[bibliotheksposition];
    const QString name = QFileInfo(pfad).fileName();
    // The file name without its folder identifies a texture, ignoring case, so a repeated
    // registration returns the existing index and loads nothing.
    for (qsizetype i = 0; i < global.bildtexturnamen.size(); ++i)
        if (global.bildtexturnamen[i].compare(name, Qt::CaseInsensitive) == 0)
            return int32_t(i);
    // The texture count is a 16-bit number: no more pictures.
    if (global.texturanzahl == UINT16_MAX)
        return -1;
    // Loaded before any list is touched, so an unreadable picture leaves the drawing unchanged.
    const QImage bild(pfad);
    if (bild.isNull())
        return -1;
    // The size before the append is the new index: with three names present, the fourth gets 3.
    const auto index = int32_t(global.bildtexturnamen.size());
    global.bildtexturnamen.append(name);
    global.texturbilder.append(bild);
    ++global.texturanzahl;
    meldewege().stillisten->zeichnungstexturangemeldet(index);
    return index;
}
