#pragma once
// Runs a paging command's dialog headless with a scripted user, and keeps what it showed.

#include "forms/form.h"
#include "model/message_sink.h"
#include "model/new_document.h"
#include "paging/work_buffer_command.h"
#include "session/documents.h"

#include <functional>
#include <vector>

namespace zelmora::paging::testing {

class HelpRecorder : public forms::FormHost {
public:
    void showHelp(int context) override { contexts.push_back(context); }
    std::vector<int> contexts;
};

struct ScriptedDialog {
    CollectingMessageSink messages;
    HelpRecorder host;
    bool stillOpenAfterScript = false;

    // The script acts as the user; a dialog it leaves open is cancelled.
    FormRunner runner(std::function<void(forms::Form&)> script) {
        return [this, script](forms::Form& form) {
            form.setMessages(&messages);
            form.open(&host);
            script(form);
            stillOpenAfterScript = form.isOpen();
            if (form.isOpen()) {
                form.userClick(forms::kIdCancel);
            }
            return form.result();
        };
    }
};

inline Documents NewDocuments() {
    Documents documents;
    MakeNewDocument(documents.currentDocument);
    return documents;
}

inline QString Q(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace zelmora::paging::testing
