#pragma once
// The file commands: New, Open, Save, Save As, the opening of the file named on the command line,
// the save-changes prompt and the window title. They keep the document state of App in step:
//
//   event                               Modified  Untitled  CurrentFileName, CurrentPath
//   NewDocument                         0         1         "NONAME.RDF"; data directory + it
//   OpenDocument, OpenCommandLineFile   0         0         the file's
//   SaveDocumentAs                      0         0         the new file's
//   SaveDocument                        0         0         unchanged
//
// A failed or cancelled command changes none of them: loading goes into the work buffer, and a
// save writes a temporary file that replaces the old one only once it is complete.

#include <QString>

class QWidget;

namespace zelmora::shell {

class App;

inline constexpr const char* kNewDocumentName = "NONAME.RDF";

// Replaces the current document by a new untitled one.
void NewDocument(App& app);
// Asks whether to save a changed document. True when the caller may go on (nothing to save, No,
// or the save succeeded); false for Cancel or a failed save.
bool ConfirmSaveChanges(App& app, QWidget* owner);
// File/Open: the prompt, the open dialog, the load.
void OpenDocument(App& app);
// Opens the file named on the command line, if any (once, at start).
void OpenCommandLineFile(App& app);
// File/Save; Save As for an untitled document. True on success.
bool SaveDocument(App& app);
// File/Save As. True on success; false on cancel or failure (name and flags kept).
bool SaveDocumentAs(App& app);
// Shows the current document in the panel and its name in the title.
void UpdateTitle(App& app);
// Makes `directory` the data directory, writing it to the profile when it is another one.
void RememberDataDir(App& app, const QString& directory);

} // namespace zelmora::shell
