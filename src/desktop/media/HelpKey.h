#pragma once
// F1 and the help window. A window wires its F1 with one call in its
// constructor:
//
//     InstallHelpKey(this, HelpTopicId::HouseRules);
//
// The engine's topic table (engine/media/HelpTopics) says which page the
// topic opens.

#include "engine/media/HelpTopics.h"

class QWidget;

namespace vd {

class frmHelp;

// F1 anywhere in the window (any control of it that has the focus) opens
// the help on the topic.
void InstallHelpKey(QWidget* window, HelpTopicId topic);

// Opens (or brings forward) the one help window on the topic, above the
// window `from` or the dialog open modally over it.
frmHelp* ShowHelp(HelpTopicId topic, QWidget* from);

// The help window when one is open (for the tests).
frmHelp* HelpWindow();

}  // namespace vd
