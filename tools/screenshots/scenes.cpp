/*
 * Brings the program's windows one after another into a state worth picturing and hands each to
 * the shooter, which saves it as a PNG. A table at the end pairs scene names with functions, and
 * callers receive it as a span and run the entries they want. The scenes share one running App, so
 * many of them open their dialog on a copy of its document or on a document built here. Windows
 * that block until closed are opened from a callback given to the shooter; the others are opened,
 * settled, saved and closed by the scene itself. Form hooks and queued file choices are set before
 * the window that uses them opens and cleared after it has closed.
 */
#include "tools/screenshots/scenes.h"

#include "channels/bank_merge_commands.h"
#include "channels/channel_exchange_commands.h"
#include "channels/channel_import.h"
#include "channels/channel_table_cells.h"
#include "channels/channel_table_window.h"
#include "channels/edit_memory_dialog.h"
#include "channels/memory_list_dialog.h"
#include "channels/print_memories.h"
#include "channels/printing_form.h"
#include "diag/debug_window.h"
#include "link/clone_messages.h"
#include "menus/menu_enable_dialog.h"
#include "model/autodial.h"
#include "model/channel_numbering.h"
#include "model/channel_summary.h"
#include "model/message_sink.h"
#include "model/new_document.h"
#include "model/page_codes.h"
#include "model/paging_options.h"
#include "model/path_text.h"
#include "model/radio_menu.h"
#include "model/rdf_file.h"
#include "paging/paging_dialogs.h"
#include "platform/dialog.h"
#include "platform/file_dialog.h"
#include "platform/form_window.h"
#include "platform/help.h"
#include "platform/list_window.h"
#include "platform/message_box.h"
#include "platform/table_window.h"
#include "radio/read_dialog.h"
#include "radio/write_dialog.h"
#include "radio/write_done_dialog.h"
#include "session/documents.h"
#include "shell/app.h"
#include "shell/commands.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "tools/screenshots/shooter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QTableView>
#include <QTemporaryDir>

namespace zelmora::screenshots {
namespace {

// The read dialog is pictured with its indicator part-way, to show the bar and its text.
constexpr std::int32_t kPicturedReadProgress = 1650; // 42 %

// The length is passed along because a string_view need not end in a null byte.
QString FromView(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString Png(const char* name) {
    return QString::fromLatin1(name) + QStringLiteral(".png");
}

// Saves the window as it stands and opens or closes nothing, so the dark scene can run it a second
// time.
void MainWindow(Shooter& shooter, shell::App& app) {
    shooter.save(app.windows.mainWindow(), Png("main_window"));
}

// Opens each menu of the menu bar in turn and names its picture after the title without the
// shortcut mark, in lower case: "&File" becomes menu_file.png.
void Menus(Shooter& shooter, shell::App& app) {
    shell::MainWindow* window = app.windows.mainWindow();
    for (QAction* action : window->menuBar()->actions()) {
        QMenu* menu = action->menu();
        // An entry of the bar can be a plain command with no menu to open.
        if (menu == nullptr) {
            continue;
        }
        menu->popup(window->mapToGlobal(window->menuBar()->actionGeometry(action).bottomLeft()));
        // popup() returns without waiting, so the events are handled here to get the menu painted
        // before it is saved.
        QApplication::processEvents();
        QString title = action->text();
        title.remove(u'&');
        shooter.save(menu, QStringLiteral("menu_%1.png").arg(title.toLower()));
        menu->hide();
    }
}

void AboutBox(Shooter& shooter, shell::App& app) {
    // The box is opened through the program's own command, not built here, so the picture shows
    // what a user of that command gets. The call goes in as a callback because it returns only
    // once the box is closed.
    shooter.shootDialog(Png("about_box"), platform::kIdOk,
                        [&] { shell::DispatchCommand(app, shell::command::kAbout); });
}

void PortDialog(Shooter& shooter, shell::App& app) {
    // Cancel: the port stays as it is.
    shooter.shootDialog(Png("setup_port_dialog"), platform::kIdCancel,
                        [&] { shell::DispatchCommand(app, shell::command::kComPortSetup); });
}

void ReadDialog(Shooter& shooter, shell::App& app) {
    platform::SerialLink* serialLink = shooter.silentLink();
    // The dialog takes the link by reference, so without one there is nothing to open and the
    // scene ends with no picture from here.
    if (serialLink == nullptr) {
        return;
    }
    RadioDocument scratch = app.documents.currentDocument; // the dialogs never touch the document
    shooter.shootDialog(
        Png("read_dialog"), platform::kIdCancel,
        [&] {
            // As Get data opens it: with the box that asks for a second read.
            radio::ReadDialog dialog(scratch.image(), *serialLink);
            dialog.offerReadTwice(false);
            dialog.exec(app.windows.mainWindow());
        },
        [](platform::Dialog& dialog) {
            // The callback receives the base class. The cast finds the read dialog, and a dialog
            // of another type is left as it is.
            if (auto* read = dynamic_cast<radio::ReadDialog*>(&dialog)) {
                read->setProgress(kPicturedReadProgress);
            }
        });
}

// Uses the template settings of the running App, so what the dialog shows depends on the profile
// the program was started with.
void WriteDialog(Shooter& shooter, shell::App& app) {
    platform::SerialLink* serialLink = shooter.silentLink();
    if (serialLink == nullptr) {
        return;
    }
    RadioDocument scratch = app.documents.currentDocument;
    const radio::TemplateSettings settings{app.settings.fromProfile.UseTemplate,
                                           app.settings.fromProfile.TemplateFile,
                                           app.documents.state.DataDirectory, app.settings.profile};
    shooter.shootDialog(Png("write_dialog"), platform::kIdCancel, [&] {
        radio::WriteDialog(scratch.image(), *serialLink, settings).exec(app.windows.mainWindow());
    });
}

// The first write after a read: no template file chosen, so the read's backup serves and the
// dialog names it.
void WriteDialogTemplateFound(Shooter& shooter, shell::App& app) {
    platform::SerialLink* serialLink = shooter.silentLink();
    // The folder is deleted with everything in it when the scene returns, so it has to be declared
    // here and outlive the dialog that looks into it.
    QTemporaryDir backups;
    if (serialLink == nullptr || !backups.isValid()) {
        return;
    }
    CollectingMessageSink sink;
    // The backup is written before the dialog opens, because the dialog is to find it in the
    // folder given with the settings below.
    WriteRadioDataFile(
        sink, app.documents.currentDocument,
        PathFromUtf8(backups.filePath(QStringLiteral("2026-12-31_140212_read.rdf")).toStdString()));
    RadioDocument scratch = app.documents.currentDocument;
    // Values of the scene's own replace the App's here: with a template file named in the profile,
    // the dialog would not have to turn to the backup.
    bool useTemplate = true;
    QString noTemplateFile;
    const radio::TemplateSettings settings{useTemplate, noTemplateFile,
                                           app.documents.state.DataDirectory, app.settings.profile,
                                           backups.path()};
    shooter.shootDialog(Png("write_dialog_template_found"), platform::kIdCancel, [&] {
        radio::WriteDialog(scratch.image(), *serialLink, settings).exec(app.windows.mainWindow());
    });
}

void WriteCompletedDialog(Shooter& shooter, shell::App& app) {
    shooter.shootDialog(Png("write_completed_dialog"), platform::kIdOk,
                        [&] { radio::WriteDoneDialog().exec(app.windows.mainWindow()); });
}

// A repeater memory with a tone, a tag and a comment, so that every part of the dialog has
// something to show; the debug boxes are on, as the widest the dialog gets.
void EditMemoryDialog(Shooter& shooter, shell::App& app) {
    // A new document, not the App's, keeps the picture the same whatever file is open.
    RadioDocument work;
    MakeNewDocument(work);
    constexpr int kChannel = 2;
    // The record is a handle onto the document's bytes: it is const, yet its setters change
    // `work`, and nothing has to be stored back. Channel 2 is known to exist, so the result is
    // used without a check.
    const MemoryChannel record = *ChannelAt(work, kChannel);
    // Frequencies count in steps of 10 Hz: 14694000 is 146.94 MHz. The shift of 60000 below is 600
    // kHz, which with the minus direction puts the transmit frequency at 146.34 MHz.
    record.setRxFrequency(14694000);
    record.setOffsetDirection(kOffsetMinus);
    record.setShiftOrTx(60000);
    record.setToneMode(kToneEncode);
    record.setToneIndex(12);
    record.setProgrammed(true);
    record.setAlphaDisplay(true);
    SetAlphaTag(work, kChannel, "RPT 1");
    SetChannelInUse(work, kChannel, true);
    work.setChannelComment(*ChannelSlot(kChannel), "Club repeater, hill top");
    BandMemory bandMemory;
    shooter.shootModalWindow(Png("edit_memory_dialog"), [&] {
        channels::RunEditMemory(app.windows.mainWindow(), work, kChannel, bandMemory,
                                {.debug = true});
    });
}

// The paging and autodial dialogs on a copy of the document with entries filled in, so that
// the widest texts show; closing them (Cancel) changes nothing.
Documents PagingDocuments() {
    Documents documents;
    MakeNewDocument(documents.currentDocument);
    // The image refers to the document's own bytes, so what is stored through it below is in the
    // Documents that the function returns.
    const CloneImage image = documents.currentDocument.image();
    // This number is 24 characters long and uses all sixteen DTMF keys and a dash. Entry 10 has a
    // name of five W's, as W is about the widest letter in a proportional font.
    StoreAutodialEntry(image, 1, "HOME", "0123456789ABCD*#-0123456");
    StoreAutodialEntry(image, 2, "CLUB", "*73#");
    StoreAutodialEntry(image, 10, "WWWWW", "5551234");
    // A page code is passed digit by digit: {1, 2, 3} is 123, and {9, 0, 7} below is 907.
    StorePageCode(image, kPersonalIdSlot, {1, 2, 3}, true);
    StorePageCode(image, 4, {9, 0, 7}, true);
    // The options are read, changed and stored as a whole, so those not named here keep the values
    // of a new document.
    PagingOptions options = ReadPagingOptions(image);
    options.dtmfTxDelay = 3;
    options.answerBack = 2;
    options.arts = 2;
    options.cwId = "WWWWWWWW";
    options.cwIdActive = true;
    StorePagingOptions(image, options);
    return documents;
}

void AutodialDialog(Shooter& shooter, shell::App& app) {
    // Each paging scene builds its own documents, so nothing done in one dialog can show up in the
    // picture of the next.
    Documents documents = PagingDocuments();
    RunState runState;
    shooter.shootModalWindow(Png("autodial_dialog"), [&] {
        paging::ShowAutodial(documents, runState, app.windows.mainWindow());
    });
}

void PageCodesDialog(Shooter& shooter, shell::App& app) {
    Documents documents = PagingDocuments();
    shooter.shootModalWindow(Png("page_codes_dialog"),
                             [&] { paging::ShowPageCodes(documents, app.windows.mainWindow()); });
}

void PagingOptionsDialog(Shooter& shooter, shell::App& app) {
    Documents documents = PagingDocuments();
    shooter.shootModalWindow(Png("paging_options_dialog"), [&] {
        paging::ShowPagingOptions(documents, app.windows.mainWindow());
    });
}

// A few items inhibited, HOME on F1 and selected, so that the marks, the key texts and the
// buttons' states all show; on a copy of the documents, which the scene never changes.
void MenuEnablesDialog(Shooter& shooter, shell::App& app) {
    Documents scratch;
    MakeNewDocument(scratch.currentDocument);
    // Item 15 is among the inhibited ones and is also the item assigned to a key and selected
    // below, so its row shows the inhibited mark and the key text together.
    for (int item : {8, 9, 15, 46}) {
        SetMenuItemInhibited(scratch.currentDocument, item, true);
    }
    // Keys count from 0, so key 0 is F1.
    SetKeyAssignment(scratch.currentDocument, 0, 15);
    SetKeyAssignment(scratch.currentDocument, 3, 41);
    // The hook has to be set before the form opens, because the call that opens it returns only
    // after it is closed. The item is chosen as a user would choose it, so the form reacts by
    // updating its buttons.
    platform::testing::setFormShownHook(
        [](forms::Form& form) { form.userChoose(menus::menu_id::kList, 15); });
    shooter.shootModalWindow(Png("menu_enables_dialog"),
                             [&] { menus::ShowMenuEnables(scratch, app.windows.mainWindow()); });
    // The hook belongs to the whole program, not to this form. Left in place, it would also run on
    // the forms of later scenes and look for this list in them.
    platform::testing::setFormShownHook({});
}

// The Debug window after List Doc and a comparison with one difference, as a /debug run shows
// it; the window lines up with the lower right quarter of the screen.
void DebugWindow(Shooter& shooter, shell::App& app) {
    RadioDocument reference = app.documents.currentDocument;
    // XOR flips the lowest bit whatever the byte holds, so the two images are sure to differ, and
    // in this byte alone. Writing a fixed value could happen to match.
    reference.image()[709] ^= 0x01;
    diag::DebugWindow debug;
    diag::ListDocument(app.documents.currentDocument, debug);
    diag::ReferenceCompare(app.documents.currentDocument, reference, debug);
    // The window does not block, so no event loop of its own has run yet; settling lets it lay out
    // and paint the text added above.
    Shooter::settle();
    shooter.save(debug.window(), Png("debug_window"));
    debug.close();
}

void BankAllocationDialog(Shooter& shooter, shell::App& app) {
    Documents scratch = app.documents; // Cancel: the document stays as it is
    shooter.shootModalWindow(Png("bank_allocation_dialog"), [&] {
        channels::DoBankAllocation(app.windows.mainWindow(), scratch);
    });
}

// The merge of the program's own factory document: the dialog with its counts.
void MergeDialog(Shooter& shooter, shell::App& app) {
    const QString source =
        QDir(QDir::tempPath()).filePath(QStringLiteral("zelmora-merge-scene.rdf"));
    // The merge reads its source from a file, so a new document is written to the temporary folder
    // first and removed at the end.
    RadioDocument factory;
    MakeNewDocument(factory);
    BuildChannelSummaries(factory);
    CollectingMessageSink sink;
    if (!WriteRadioDataFile(sink, factory, PathFromUtf8(source.toStdString()))) {
        // Without a source file there is nothing to merge, so the scene is marked as failed and
        // ends before a file choice is queued that no dialog would use up.
        shooter.fail(QStringLiteral("cannot write the merge source %1").arg(source));
        return;
    }
    // The queued path answers the file dialog that the merge opens first, so the next window to
    // appear is the merge dialog itself.
    platform::testing::queueFileChoice(source);
    Documents scratch = app.documents;
    MergeSettings settings;
    shooter.shootModalWindow(Png("merge_dialog"), [&] {
        channels::DoMergeMemories(app.windows.mainWindow(), scratch, settings, QDir::tempPath());
    });
    // Turns scripted answers off again; otherwise a later scene such as the open dialog would not
    // get a real file dialog to picture.
    platform::testing::scriptFileDialogs(false);
    QFile::remove(source);
}

// The import window on a list as repeater directories publish it: numbered from 0, long names,
// a 6.25 kHz step, a frequency outside the bands, weather channels at Locations 71 to 75.
void ImportChannelsWindow(Shooter& shooter, shell::App& app) {
    const QString csv = QDir(QDir::tempPath()).filePath(QStringLiteral("zelmora-import-scene.csv"));
    QFile file(csv);
    if (!file.open(QIODevice::WriteOnly)) {
        shooter.fail(QStringLiteral("cannot write the import list %1").arg(csv));
        return;
    }
    // The rows also hold cases that are easy to get wrong: a quotation mark inside an unquoted
    // field (5/8" whip), an empty Offset in rows 4 and 5, and Locations that jump from 5 to 71 and
    // from 73 to 120.
    file.write("Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,Mode,TStep,"
               "Comment\r\n"
               "0,National Simplex,146.520000,,0.600000,,88.5,88.5,023,FM,5.00,Calling\r\n"
               "1,W1AW/R,147.000000,+,0.600000,Tone,100.0,88.5,023,FM,5.00,5/8\" whip\r\n"
               "2,Club UHF,442.100000,+,5.000000,TSQL,88.5,131.8,023,FM,25.00,\r\n"
               "3,FRS 1,462.562500,,0.000000,,88.5,88.5,023,NFM,6.25,\r\n"
               "4,6m Rpt,52.525000,,,,88.5,88.5,023,FM,5.00,\r\n"
               "5,Marine Channel 16 (calling. distress),156.800000,,,,88.5,88.5,023,FM,25.00,\r\n"
               "71,WX1,162.550000,,,,88.5,88.5,023,FM,25.00,NOAA\r\n"
               "72,WX2,162.400000,,,,88.5,88.5,023,FM,25.00,NOAA\r\n"
               "73,WX3,162.475000,,,,88.5,88.5,023,FM,25.00,NOAA\r\n"
               "120,DCS Rpt,443.500000,-,5.000000,DTCS,88.5,88.5,074,FM,12.50,\r\n");
    // Closing writes out what is still buffered; the import opens the file by name and has to find
    // it complete.
    file.close();
    platform::testing::queueFileChoice(csv);
    Documents scratch = app.documents;
    BandMemory bands;
    shooter.shootModalWindow(Png("import_channels_window"), [&] {
        channels::DoImportChannels(app.windows.mainWindow(), scratch, bands, QDir::tempPath(),
                                   false);
    });
    platform::testing::scriptFileDialogs(false);
    QFile::remove(csv);
}

// The window shown while printing, as it stands during the second of three copies.
void PrintingWindow(Shooter& shooter, shell::App& app) {
    channels::PrintingForm form(app.documents.state.CurrentFileName);
    QWidget* window = platform::openModeless(form, app.windows.mainWindow());
    // No print job runs here; the page and copy texts are set by hand to look like one part-way
    // through.
    form.showPage(1);
    form.showCopy(2, 3);
    Shooter::settle();
    shooter.save(window, Png("printing_window"));
    // The window was opened on `form`, a local object, so it is closed while the form still
    // exists.
    form.endDialog(0);
}

// Previews the App's own documents, not a copy, so the pages show whatever the App holds at the
// time.
void PrintPreview(Shooter& shooter, shell::App& app) {
    shooter.shootModalWindow(Png("print_preview"), [&] {
        channels::DoPrintPreview(app.windows.mainWindow(), app.documents);
    });
}

void TemplateWarning(Shooter& shooter, shell::App& app) {
    shooter.shootModalWindow(Png("template_warning"), [&] {
        // The text is the shell's own constant, so the picture follows when the wording changes.
        platform::showMessage(app.windows.ownerWindow(),
                              QString::fromLatin1(shell::kTemplateWarning),
                              QStringLiteral("Zelmora"), platform::MessageIcon::None);
    });
}

// Each clone error box as the transfers show it: the text, and below it what happened and what
// to do.
void ShootCloneError(Shooter& shooter, shell::App& app, const char* name, std::string_view text,
                     std::string_view detail, platform::MessageButtons buttons) {
    shooter.shootModalWindow(Png(name), [&] {
        platform::showMessage(app.windows.ownerWindow(), FromView(text),
                              FromView(link::kCommunicationsErrorCaption),
                              platform::MessageIcon::None, buttons, FromView(detail));
    });
}

void CommunicationsError(Shooter& shooter, shell::App& app) {
    ShootCloneError(shooter, app, "communications_error", link::kReceiveTimeout,
                    link::kReadStoppedDetail, platform::MessageButtons::RetryCancel);
}

void ChecksumError(Shooter& shooter, shell::App& app) {
    ShootCloneError(shooter, app, "checksum_error", link::kChecksumError, link::kBadChecksumDetail,
                    platform::MessageButtons::RetryCancel);
}

// The send errors offer only OK, where the two boxes above offer Retry and Cancel. This scene and
// the next show the same main text and differ in the detail below it.
void SendDataErrorNoAnswer(Shooter& shooter, shell::App& app) {
    ShootCloneError(shooter, app, "send_data_error_no_answer", link::kSendDataError,
                    link::kNoAnswerDetail, platform::MessageButtons::Ok);
}

void SendDataErrorPartWay(Shooter& shooter, shell::App& app) {
    ShootCloneError(shooter, app, "send_data_error_part_way", link::kSendDataError,
                    link::kWriteStoppedDetail, platform::MessageButtons::Ok);
}

// Finds the help window by its object name among all top-level widgets, since the calls that open
// help do not return it. The result is null when no such window exists.
QWidget* HelpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("zelmoraHelpWindow")) {
            return w;
        }
    }
    return nullptr;
}

void HelpContents(Shooter& shooter, shell::App& app) {
    shell::DispatchCommand(app, shell::command::kHelpContents);
    // The help command returns while its window stays open, so the scene settles it, takes the
    // picture and closes it itself.
    Shooter::settle();
    shooter.save(HelpWindow(), Png("help_window"));
    platform::closeHelp();
}

void HelpSearch(Shooter& shooter, shell::App& app) {
    platform::showHelpSearch(app.windows.mainWindow());
    // The window has to be up before its search field can be looked up.
    Shooter::settle();
    QWidget* window = HelpWindow();
    if (auto* field =
            window ? window->findChild<QLineEdit*>(QStringLiteral("helpSearchField")) : nullptr) {
        // A word in the field gives the search something to list. If the window or the field is
        // not found, this step is skipped.
        field->setText(QStringLiteral("shift"));
    }
    // Settled a second time, because the results can only follow the text set just above.
    Shooter::settle();
    shooter.save(window, Png("help_search"));
    platform::closeHelp();
}

// A document made here, so that the picture shows every kind of line whatever files exist:
// programmed memories with each mark, skipped and masked ones, and empty ones.
RadioDocument ChannelListDocument() {
    RadioDocument document;
    MakeNewDocument(document);
    struct Memory {
        int channel;
        std::int32_t frequency;
        int direction, paging, tone;
        const char* tag;
        bool skipped, masked;
    };
    // Frequencies are in steps of 10 Hz: 14551250 is 145.5125 MHz. Direction, paging and tone each
    // take all the values 0 to 3 somewhere in the rows. Channel 3 is skipped only, 4 is masked
    // only and 5 is both. Channel 7 has no row and stays as the new document has it. When changing
    // a row, keep each of these cases present.
    const Memory memories[] = {
        {1, 14652000, 0, 0, 0, "CALL", false, false}, {2, 14694000, 1, 0, 1, "RPT 1", false, false},
        {3, 14733000, 2, 2, 2, "RPT 2", true, false}, {4, 44767500, 1, 1, 3, "UHF 1", false, true},
        {5, 44600000, 0, 3, 0, "SIMPX", true, true},  {6, 14551250, 3, 0, 2, "SPLIT", false, false},
        {8, 86200000, 0, 0, 0, "800", false, false},
    };
    for (const Memory& m : memories) {
        auto record = ChannelAt(document, m.channel);
        record->setRxFrequency(m.frequency);
        record->setProgrammed(true);
        record->setOffsetDirection(m.direction);
        record->setPagingMode(m.paging);
        record->setToneMode(m.tone);
        SetAlphaTag(document, m.channel, m.tag);
        // The document stores the opposite of the row's flag: masked means programmed but not in
        // use, as with channel 4.
        SetChannelInUse(document, m.channel, !m.masked);
        SetChannelSkipped(document, m.channel, m.skipped);
    }
    return document;
}

void ChannelList(Shooter& shooter, shell::App& app) {
    RadioDocument current = ChannelListDocument();
    RadioDocument work;
    BandMemory bandMemory;
    shooter.shootModalWindow(Png("channel_list"), [&] {
        // The list gets documents and a band memory that live only in this scene, and a callback
        // that does nothing, so it has no way back to the App's document.
        channels::DoMemoryList(app.windows.mainWindow(), {current, work, [] {}, bandMemory, {}});
    });
}

// The open dialog over a folder of radio data files, its columns each with its whole text.
void OpenFileDialog(Shooter& shooter, shell::App& app) {
    QTemporaryDir folder;
    RadioDocument document;
    MakeNewDocument(document);
    // The names differ in length and case, to show how the name column copes. Each file gets the
    // bytes of a whole document instead of being left empty.
    for (const char* name : {"MYRADIO.RDF", "club repeaters.rdf", "a rather long file name.rdf"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(reinterpret_cast<const char*>(document.data()),
                       static_cast<qint64>(kDocumentSize));
        }
    }
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Open Radio File");
    request.filters = {QStringLiteral("Radio Files (*.rdf)"), QStringLiteral("All files (*.*)")};
    request.initialDirectory = folder.path();
    request.fileMustExist = true;
    // The chosen path is ignored; only the open dialog matters. The call ends before `folder` is
    // deleted, so the files are there for as long as the dialog lists them.
    shooter.shootModalWindow(Png("open_file_dialog"),
                             [&] { platform::getOpenFileName(app.windows.mainWindow(), request); });
}

// The same windows in a dark palette: what the program draws itself must follow it.
QPalette DarkPalette() {
    QPalette dark;
    const QColor window(45, 45, 48), base(30, 30, 30), text(230, 230, 230);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Link, QColor(86, 156, 214));
    dark.setColor(QPalette::Light, QColor(80, 80, 84));
    dark.setColor(QPalette::Midlight, QColor(62, 62, 66));
    dark.setColor(QPalette::Mid, QColor(35, 35, 38));
    dark.setColor(QPalette::Dark, QColor(20, 20, 22));
    dark.setColor(QPalette::Shadow, Qt::black);
    // setColor() without a group sets the active, inactive and disabled colours alike, so up to
    // here disabled text is as bright as enabled text. This loop has to come after those calls, or
    // they would overwrite the grey.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    }
    return dark;
}

void DarkPaletteScenes(Shooter& shooter, shell::App& app) {
    // The palette applies to the whole program, so the old one is kept and put back at the end;
    // otherwise the scenes that follow would be dark too.
    const QPalette light = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    Shooter::settle();
    // The scenes below use the same picture names as in the light run. The prefix keeps the two
    // sets apart, as in dark_main_window.png.
    shooter.setNamePrefix(QStringLiteral("dark_"));
    // The functions are called directly, not looked up in the scene table, so they run even when
    // "dark" is the only scene asked for.
    for (void (*scene)(Shooter&, shell::App&) :
         {MainWindow, ReadDialog, EditMemoryDialog, PagingOptionsDialog, ChannelList, HelpSearch,
          TemplateWarning, OpenFileDialog}) {
        scene(shooter, app);
    }
    shooter.setNamePrefix(QString());
    QApplication::setPalette(light);
    Shooter::settle();
}

// Channels as a club might keep them, through the import so each record is what the dialog
// writes: repeaters with tones, a split, a DCS channel, comments, skipped and AM ones.
RadioDocument ChannelTableDocument() {
    RadioDocument document;
    MakeNewDocument(document);
    // In row 2 the minus and 0.600000 put the transmit frequency at 146.34 MHz. In row 6 "split"
    // changes the meaning of the Offset column: it holds the transmit frequency itself, 440.025
    // MHz. Rows 3 and 5 carry the S that marks a skipped channel.
    const char* csv =
        "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,Mode,TStep,"
        "Skip,Power,Comment\r\n"
        "1,CALL,146.520000,,0.600000,,88.5,88.5,023,FM,5.00,,High,National calling\r\n"
        "2,RPT1,146.940000,-,0.600000,Tone,100.0,88.5,023,FM,5.00,,High,Club repeater\r\n"
        "3,RPT2,147.330000,+,0.600000,TSQL,88.5,131.8,023,FM,5.00,S,Low1,Hilltop\r\n"
        "4,UHF1,447.675000,-,5.000000,DTCS,88.5,88.5,754,FM,25.00,,Low2,Linked to RPT1\r\n"
        "5,SIMPX,446.000000,,5.000000,,88.5,88.5,023,FM,12.50,S,Low3,\r\n"
        "6,SPLIT,145.512500,split,440.025000,,88.5,88.5,023,FM,12.50,,High,Satellite\r\n"
        "7,AIR,127.850000,,0.600000,,88.5,88.5,023,AM,25.00,,High,Tower\r\n"
        "8,800,862.000000,+,45.000000,,88.5,88.5,023,FM,12.50,,High,\r\n"
        "9,NET,145.570000,,0.600000,,88.5,88.5,023,FM,5.00,,High,Tuesday net 20:00\r\n";
    BandMemory bands;
    channels::ImportChannels(document, csv, {}, bands);
    return document;
}

// Opens the table on `document` (the document of the run meanwhile), lets `prepare` act on
// the window, pictures it and closes it.
void ShootChannelTable(Shooter& shooter, shell::App& app, const char* name,
                       const std::function<void(platform::TableWindow&)>& prepare) {
    // The table command takes no document; it opens on the App's current one. The club document is
    // therefore put in its place, and the original is kept here until the table is gone.
    const RadioDocument saved = app.documents.currentDocument;
    app.documents.currentDocument = ChannelTableDocument();
    app.documents.state.CurrentFileName = QStringLiteral("CLUB.RDF");
    shell::DispatchCommand(app, shell::command::kChannelTable);
    auto* table = dynamic_cast<platform::TableWindow*>(channels::OpenChannelTable());
    // Null covers both cases: no table is open, or the open one is not a TableWindow.
    if (table == nullptr) {
        shooter.fail(QStringLiteral("the channel table did not open"));
        return;
    }
    // A fixed size keeps the channel table pictures comparable with one another.
    table->resize(1180, 560);
    // The columns are fitted before `prepare` runs, so their widths come from the unfiltered list.
    table->view()->resizeColumnsToContents();
    // The window is made active and the view focused before `prepare`, so that a selection or an
    // open cell editor is drawn as it looks in use.
    QApplication::setActiveWindow(table);
    table->view()->setFocus();
    prepare(*table);
    Shooter::settle();
    shooter.save(table, Png(name));
    // The table goes before the document is put back, so it never has to show a document exchanged
    // underneath it.
    delete table;
    app.documents.currentDocument = saved;
}

void ChannelTable(Shooter& shooter, shell::App& app) {
    ShootChannelTable(shooter, app, "channel_table",
                      [](platform::TableWindow& table) { table.selectRows({1}); });
}

// The Tone cell of memory 1-03 with its list open on the cell's value.
void ChannelTableEditing(Shooter& shooter, shell::App& app) {
    ShootChannelTable(shooter, app, "channel_table_editing", [](platform::TableWindow& table) {
        // Rows count from 0, so row 2 is the third memory, imported as RPT2 with TSQL.
        const QModelIndex tone = table.view()->model()->index(2, 4);
        table.view()->setCurrentIndex(tone);
        // The editor opened here stays open after `prepare` returns, and so it is in the picture
        // taken afterwards.
        table.view()->edit(tone);
    });
}

void ChannelTableFiltered(Shooter& shooter, shell::App& app) {
    ShootChannelTable(shooter, app, "channel_table_filtered", [](platform::TableWindow& table) {
        // In the club document these letters occur in capitals: in the names of memories 2 and 3,
        // and in the comment of memory 4, "Linked to RPT1".
        table.filterField()->setText(QStringLiteral("rpt"));
    });
}

// After a name typed into 1-01, the table's Edit menu: Undo names the step.
void ChannelTableEditMenu(Shooter& shooter, shell::App& app) {
    ShootChannelTable(shooter, app, "channel_table_edited", [&](platform::TableWindow& table) {
        QAbstractItemModel* model = table.view()->model();
        // Setting the value through the model is also how a cell editor hands over its text, so
        // the change counts as a step that can be undone.
        model->setData(model->index(0, static_cast<int>(channels::TableColumn::Name)),
                       QStringLiteral("CALL2"));
        for (QAction* action : table.menuBar()->actions()) {
            // text() returns the title with its shortcut mark, so the comparison has to include
            // the &.
            if (action->text() != QStringLiteral("&Edit") || action->menu() == nullptr) {
                continue;
            }
            QMenu* menu = action->menu();
            menu->popup(table.mapToGlobal(table.menuBar()->actionGeometry(action).bottomLeft()));
            QApplication::processEvents();
            // The menu is saved while the table is still open. The table itself, with the new name
            // in it, is saved as channel_table_edited once `prepare` has returned, so this scene
            // leaves two pictures.
            shooter.save(menu, Png("channel_table_menu_edit"));
            menu->hide();
        }
    });
}

// These names are what --list prints and the command line accepts, and scenes run in this order
// whatever order they are asked for in. Keep the names unique, as a repeated one would run both
// entries. A name need not match a file name: "menu" saves one picture for each menu, and "dark"
// runs eight of the scenes again.
constexpr Scene kScenes[] = {
    {"main_window", MainWindow},
    {"menu", Menus},
    {"about_box", AboutBox},
    {"setup_port_dialog", PortDialog},
    {"read_dialog", ReadDialog},
    {"write_dialog", WriteDialog},
    {"write_dialog_template_found", WriteDialogTemplateFound},
    {"write_completed_dialog", WriteCompletedDialog},
    {"edit_memory_dialog", EditMemoryDialog},
    {"bank_allocation_dialog", BankAllocationDialog},
    {"merge_dialog", MergeDialog},
    {"import_channels_window", ImportChannelsWindow},
    {"printing_window", PrintingWindow},
    {"print_preview", PrintPreview},
    {"autodial_dialog", AutodialDialog},
    {"page_codes_dialog", PageCodesDialog},
    {"paging_options_dialog", PagingOptionsDialog},
    {"menu_enables_dialog", MenuEnablesDialog},
    {"debug_window", DebugWindow},
    {"template_warning", TemplateWarning},
    {"communications_error", CommunicationsError},
    {"checksum_error", ChecksumError},
    {"send_data_error_no_answer", SendDataErrorNoAnswer},
    {"send_data_error_part_way", SendDataErrorPartWay},
    {"help_window", HelpContents},
    {"help_search", HelpSearch},
    {"channel_list", ChannelList},
    {"open_file_dialog", OpenFileDialog},
    {"dark", DarkPaletteScenes},
    {"channel_table", ChannelTable},
    {"channel_table_editing", ChannelTableEditing},
    {"channel_table_filtered", ChannelTableFiltered},
    {"channel_table_edit_menu", ChannelTableEditMenu},
};

} // namespace

std::span<const Scene> Scenes() {
    // The array is a constant that lasts for the whole run, so the span stays valid and callers
    // may keep it.
    return kScenes;
}

} // namespace zelmora::screenshots
