// The flow-text editor worked by a test: the modal run shows the editor,
// 'bedienen' works it, and the run ends with the result its buttons set
// (cancel when none was pressed).
#pragma once

#include <QDialog>
#include <functional>
#include <utility>

#include "platform/formlauf.h"
#include "shell/text/texteditor.h"

using Editorbedienung = std::function<void(TfTextEditor &)>;

inline Formskript::Antwort editorbedienen(Editorbedienung bedienen)
{
    return [bedienen = std::move(bedienen)](QDialog &form) {
        form.setResult(QDialog::Rejected);
        form.show();
        bedienen(static_cast<TfTextEditor &>(form));
        const int r = form.result();
        form.hide();
        return r;
    };
}
