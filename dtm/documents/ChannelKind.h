// What a channel is for, as flags that may be combined.
#pragma once

enum EChannelKind : unsigned long {
    EChannelKindTopology = 1,      ///< child DTMs hang below it, communicate through it and are scanned for
    EChannelKindCommunication = 2, ///< only communicates
    EChannelKindProcess = 4,       ///< stands for a process value, and can be assigned and protected by the frame
};
