#include "shell/radio_commands.h"

#include "link/received_image.h"
#include "shell/app.h"
#include "shell/file_commands.h"
#include "shell/main_panel.h"

namespace zelmora::shell {

void GetDataFromRadio(App& app) {
    if (!ConfirmSaveChanges(app, app.ownerWindow()))
        return;
    NewDocument(app);
    if (!IsSerialPortOpen(app) && SetupSerialPort(app) != 1)
        return;
    app.workBuffer = app.currentDocument;
    if (!ReadFromRadio(app, app.workBuffer.image()))
        return;
    app.currentDocument = app.workBuffer;
    app.markModified();
    link::TakeChannelNamesFromAlphaTags(app.currentDocument);
    DocumentToPanel(app);
}

void SendDataToRadio(App& app) {
    app.workBuffer = app.currentDocument;
    if (IsSerialPortOpen(app) || SetupSerialPort(app) == 1)
        WriteToRadio(app, app.workBuffer.image());
}

} // namespace zelmora::shell
