#pragma once
// Panels that are built once and live through a change of language keep the source text of
// each widget's or action's text, so that the language switch can put the new translation in
// its place: Qt tells every widget of the change, but only the source text can be translated
// again.
class QObject;

namespace Mivo {
namespace Components {

// Remembers the source text (as given to tr() in context) of a label, button, check box,
// group box title, action, or of a tool box page's item text.
void KeepSourceText(QObject* object, const char* context, const char* source);

// Translates every kept text of root and of the objects below it again, with the
// translators installed now.
void RetranslateKeptTexts(QObject* root);

} // namespace Components
} // namespace Mivo
