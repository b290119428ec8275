#pragma once
// Panels that are built once and live through a change of language keep the source text of
// each widget's or action's text, so that the language switch can put the new translation in
// its place: Qt tells every widget of the change, but only the source text can be translated
// again.
#include <QStringList>

class QObject;

namespace Mivo {
namespace Components {

// Remembers the source text (as given to tr() in context) of a label, button, check box,
// group box title, action, or of a tool box or tab page's item text.
void KeepSourceText(QObject* object, const char* context, const char* source);
// The same for a text made with arguments: the translation's %1, %2... are filled with them
// again, which themselves are not translated (tooth numbers, segment names).
void KeepSourceText(QObject* object, const char* context, const char* source, const QStringList& arguments);

// The text a kept source reads in the language installed now, its arguments filled in.
QString KeptTextTranslation(const QObject* object);

// Translates every kept text of root and of the objects below it again, with the
// translators installed now.
void RetranslateKeptTexts(QObject* root);

// Puts a translator in front of the installed ones that lets every request pass on to them
// but notes the context and source text asked for. Call it once the language's translators
// are installed (they go in front of those installed before them); it sends no change of
// language of its own the first time. Once installed, it is moved to the front again only
// when toFront is set.
void NoteRequestedSourceTexts(bool toFront);

// Finds, for every label, button, group box, action, spin box unit and tool box or tab page below root
// whose text the catalogue gave for a source noted so far, that source and keeps it (as
// KeepSourceText does), preferring the context of the object's own classes. Texts kept
// this way before that no longer show a noted translation (a panel that wrote a number or
// a name there since) are let go; texts a panel keeps itself are left as they are. Call it
// before the translators change, so that the shown texts are still those of the language
// they were made in.
void KeepShownSourceTexts(QObject* root);

} // namespace Components
} // namespace Mivo
