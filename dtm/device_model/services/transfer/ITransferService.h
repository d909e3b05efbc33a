// What upload and download have in common: a list of parameters, and transfers that are named by the frame.
#pragma once

#include "common/ParameterId.h"

#include <string>
#include <vector>

enum class TransferOutcome { Finished, Failed, Aborted };

/// A transfer is known from SetInvokeId until it has been performed or forgotten. An abort belongs to that one
/// transfer, so one that comes too late stops no other. These three operations may be called from any thread.
class ITransferService {
public:
    virtual ~ITransferService() = default;

    /// Appends to the list; its order is the order of the exchanges.
    virtual void AddParameter(ParameterId id) = 0;
    virtual const std::vector<ParameterId>& GetParameters() const = 0;

    /// Announces a transfer that has been asked for.
    virtual void SetInvokeId(const std::wstring& invokeId) = 0;
    /// Stops the transfer before its next exchange. False when no such transfer waits or runs.
    virtual bool Abort(const std::wstring& invokeId) = 0;
    /// Drops an announced transfer that will never be performed.
    virtual void Forget(const std::wstring& invokeId) = 0;

    /// How many parameters from the start of the list the device has carried out in the last transfer, also in one
    /// that stopped on the way. Worker thread only.
    virtual std::size_t Carried() const = 0;

    /// Settles changes in the data set that were not applied yet. True means: go on with the transfer.
    virtual bool CheckUnappliedData() = 0;
};
