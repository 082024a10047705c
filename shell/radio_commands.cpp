#include "shell/radio_commands.h"

#include "link/received_image.h"
#include "platform/serial/serial_link.h"
#include "radio/verify_radio.h"
#include "session/documents.h"
#include "shell/file_commands.h"
#include "shell/main_panel.h"
#include "shell/windows.h"

namespace zelmora::shell {

void GetDataFromRadio(Documents& documents, Settings& settings, const Windows& windows) {
    if (!ConfirmSaveChanges(documents, settings, windows))
        return;
    NewDocument(documents, windows);
    QWidget* owner = windows.ownerWindow();
    if (!platform::IsSerialPortOpen() && RunPortSetup(settings, owner) != 1)
        return;
    documents.workBuffer = documents.currentDocument;
    if (!RunCloneRead(owner, documents.workBuffer.image()))
        return;
    documents.currentDocument = documents.workBuffer;
    documents.markModified();
    link::TakeChannelNamesFromAlphaTags(documents.currentDocument);
    DocumentToPanel(documents, windows);
}

void SendDataToRadio(Documents& documents, Settings& settings, QWidget* owner) {
    documents.workBuffer = documents.currentDocument;
    if (platform::IsSerialPortOpen() || RunPortSetup(settings, owner) == 1)
        RunCloneWrite(documents, settings, owner, documents.workBuffer.image());
}

void VerifyRadio(const Documents& documents, Settings& settings, QWidget* owner) {
    if (platform::IsSerialPortOpen() || RunPortSetup(settings, owner) == 1)
        radio::VerifyRadio(owner, documents.currentDocument);
}

} // namespace zelmora::shell
