// The FDT life-cycle and online states of a DTM.
#pragma once

enum class DtmState : int {
    Up,
    NewCreated,
    NewEnabled,
    ExistingCreated,
    Running,
    Configured,
    GoingOffline,
    Online,
    GoingOnline,
    Destroyed,
    CommunicationSet,
    Zombie,
};
