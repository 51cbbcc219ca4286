// The program's string table, in place of the string-table resource of the
// executable: prompts, messages, labels and progress captions by id.
#pragma once

#include <QString>

// The text of an id; empty for an id the table does not hold.
QString stringtabelletext(int id);
