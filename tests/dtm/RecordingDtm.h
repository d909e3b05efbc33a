// A DTM without a frame, which records what it would have told one.
#pragma once

#include "dtm/base/CDTMBase.h"
#include "dtm/base/CPersistenceManager.h"
#include "dtm/hart/channel/CChannel.h"
#include "dtm/runtime/CBaseException.h"

class CRecordingDtm : public CDTMBase {
public:
    // Hands this object to the manager for four of its roles and gives it a runner that passes
    // each piece of work on to RunOnOwnThread, so the manager is ready as soon as the constructor
    // ends.
    CRecordingDtm()
    {
        GetPersistenceManager().Initialize(
            *this, *this, *this, *this, GetDeviceType(),
            [this](std::function<void()> work) { return RunOnOwnThread(std::move(work)); });
    }

    void SignalError(const std::wstring& message) override { errors.push_back(message); }
    void SignalPrint(int functionId, bool) override { printed.push_back(functionId); }
    // Keeps the percentage alone; the text and the flag are dropped, so a test can check how far
    // progress went but not how it was worded.
    void SignalProgress(const std::wstring&, int percent, bool) override { progress.push_back(percent); }
    std::wstring UserDialog(const std::wstring&) override
    {
        ++dialogs;
        // Reads dialogAnswer at the moment of the call, so a test can change the answer between
        // two dialogs. The text goes in unescaped, and an apostrophe in it would end the attribute
        // early.
        return L"<FDT><FDTUserMessage resultMessage='" + dialogAnswer + L"'/></FDT>";
    }
    com::Ptr<IDtm> GetDTMForSystemTag(const std::wstring&) override { return child; }
    bool ReleaseDTMForSystemTag(const std::wstring&) override { return true; }

    void VerifyCondition(Condition) const override
    {
        // Looked up on each call, so a test can switch refusal on and off at run time. The
        // overload for outgoing conditions ignores the flag and lets every call pass.
        if (refusesCalls)
            throw CBaseException(Here(), ErrorCode::RejectedByStateMachine);
    }
    void VerifyCondition(OutgoingCondition) const override {}
    void SetDataSetState(DataSetState) override {}

    com::Ptr<IFdtChannel> CreateChannel(unsigned long kind, IChannelCommunicationHandler* communicationHandler,
                                        IChannelHandler* channelHandler, long scanContext) override
    {
        return CChannel::Create(kind, *this, communicationHandler, channelHandler, scanContext);
    }

    std::vector<std::wstring> errors;
    std::vector<int> printed;
    std::vector<int> progress;
    int dialogs = 0;
    std::wstring dialogAnswer = L"buttonCancel";
    bool refusesCalls = false;
    com::Ptr<IDtm> child;
};
