#include "shell/ebenen/kleinedialoge.h"

#include <QDialog>

#include "layers/zeichnungsstatistik.h"
#include "platform/formlauf.h"
#include "shell/fenster.h"

namespace {

template <class F> QWidget *bedarfsdialog(QWidget *eltern)
{
    return new F(eltern);
}

// The on-demand forms of this unit, registered under their lower-case names.
struct Formanmeldung
{
    Formanmeldung()
    {
        bedarfsformanmelden("zeichnungsstatistik", &bedarfsdialog<TZeichnungsstatistik>);
    }
};
const Formanmeldung formanmeldung;

template <class D> D *bereitgestellt(TFenster &f, const char *name)
{
    if (!formularbereitstellen(f, QString::fromLatin1(name)))
        return nullptr;
    return dynamic_cast<D *>(f.bedarfsformular());
}

} // namespace

void Zeichnungsstatistik1Click(TFenster &f)
{
    if (auto *dialog = bereitgestellt<TZeichnungsstatistik>(f, "zeichnungsstatistik"))
        formausfuehren(*dialog);
}

const std::vector<Menuezeile> &kleinedialogzeilen()
{
    using A = Menueart;
    static const std::vector<Menuezeile> zeilen = {
    };
    return zeilen;
}
