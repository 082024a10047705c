#pragma once
// The file commands: New, Open, Save, Save As, the opening of the file named on the command line,
// the save-changes prompt and the window title. They keep the document state in step:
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

namespace zelmora {
struct Documents;
}

namespace zelmora::shell {

struct Settings;
class Windows;

inline constexpr const char* kNewDocumentName = "NONAME.RDF";

// Replaces the current document by a new untitled one.
void NewDocument(Documents& documents, const Windows& windows);
// Asks whether to save a changed document. True when the caller may go on (nothing to save, No,
// or the save succeeded); false for Cancel or a failed save.
bool ConfirmSaveChanges(Documents& documents, Settings& settings, const Windows& windows);
// File/Open: the prompt, the open dialog (in `directory`, the data directory when empty), the
// load.
void OpenDocument(Documents& documents, Settings& settings, const Windows& windows,
                  const QString& directory = {});
// Opens the file named on the command line, if any (once, at start).
void OpenCommandLineFile(Documents& documents, Settings& settings, const Windows& windows);
// A file handed over by a later start (a full path): opened as File/Open opens the file chosen,
// the save-changes prompt first.
void OpenHandedOverFile(Documents& documents, Settings& settings, const Windows& windows,
                        const QString& path);
// The File menu's recently used file number `index` (0 to 3): the save-changes prompt, then the
// file opened as File/Open opens it. A file that has gone is taken off the list, and the user is
// told so.
void OpenRecentFile(Documents& documents, Settings& settings, const Windows& windows, int index);
// File/Save; Save As for an untitled document and for a backup the program made (named as one,
// in the backup folder), so that the changes never replace the image kept. True on success.
bool SaveDocument(Documents& documents, Settings& settings, const Windows& windows);
// File/Save As. True on success; false on cancel or failure (name and flags kept).
bool SaveDocumentAs(Documents& documents, Settings& settings, const Windows& windows);
// Shows the current document in the panel and its name in the title.
void UpdateTitle(const Documents& documents, const Windows& windows);
// The title alone: "Zelmora - NAME", with a star after the name while the document is modified.
void ShowTitle(const Documents& documents, const Windows& windows);
// Makes `directory` the data directory, writing it to the profile when it is another one.
void RememberDataDir(Documents& documents, Settings& settings, const QString& directory);

} // namespace zelmora::shell
