#pragma once
// The parts of a run that the channel table's actions work on, with `document` open and its
// history started there, for the table's tests.

#include "channels/channel_table_actions.h"
#include "model/band_memory.h"
#include "model/message_sink.h"
#include "model/radio_document.h"
#include "session/documents.h"

namespace zelmora::testing {

struct TableRun {
    explicit TableRun(const RadioDocument& document) {
        documents.currentDocument = document;
        documents.startHistory();
    }
    Documents documents;
    BandMemory bands;
    CollectingMessageSink messages;
    channels::ChannelTableActions actions{documents, bands, false, messages};
    RadioDocument& current() { return documents.currentDocument; }
};

} // namespace zelmora::testing
