// The "&Makros" menu and the user's macro menus: the editor, running a
// compiled macro file, the autostart macro of a new drawing, and up to five
// menus of their own in the menu bar, each with up to 50 submenus of up to
// 50 macros. The menus are not stored: every run starts without them.
#pragma once

#include <QString>

constexpr int makromenuemaximum = 5;
constexpr int makrountermenuemaximum = 50;
constexpr int makroeintragmaximum = 50;

// After the menu bar is built: the user menus M11 .. M51 hidden.
void makromenuesanlegen();

// After the settings are read: "Autostart Makro entfernen" enabled exactly
// when they name an autostart macro.
void autostartmenuefolgen();

void Editor1Click();
void Makroausfhren1Click();
void AutostartMakros1Click();
void Autostartmakroentfernen1Click();
void NeuesMenerstellen1Click();
template <int M> void NeueGruppeerstellenClick();
template <int M> void DiesesMenentfernenClick();
