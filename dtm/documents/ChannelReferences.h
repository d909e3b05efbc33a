// Lists a DTM's channels in its parameter document.
#pragma once

#include "common/xml/Document.h"

struct IFdtChannelCollection;

// Makes fdt:ChannelReferences the first child of DtmDevice, unless there is no channel to list. A channel that the
// document's internal topology already refers to is left out.
void AddChannelReferences(const xml::Document& parameters, IFdtChannelCollection& channels);
