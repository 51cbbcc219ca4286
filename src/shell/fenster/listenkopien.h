// Copies of the main window's lists for the dialogs that offer the same
// choice: the pen list, the start-mark and end-mark lists, the line styles
// and the active layer's sub-layers.
#pragma once

class QComboBox;
// Copies the main window's pen list into a dialog's list (items and pictures).
void stiftlistekopieren(QComboBox &ziel);
// Copies the main window's start-mark and end-mark lists into a dialog's two lists.
void endenlistenkopieren(QComboBox &anfang, QComboBox &ende);
// Fills a dialog's line-style list with the main window's styles, or with the
// auxiliary-line styles (the five types 51..55 / 61..65) when hilfslinien.
void linienstillistekopieren(QComboBox &ziel, bool hilfslinien);
// Fills a dialog's sub-layer list with the active layer's sub-layer names
// (position p = sub-layer p + 1); enabled only with at least two entries.
void unterebenenlistekopieren(QComboBox &ziel);
