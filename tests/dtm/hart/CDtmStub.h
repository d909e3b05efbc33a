// As much of a DTM as the communication client needs, with a channel to a simulated positioner.
#pragma once

#include "dtm/base/IFdtInterfaceAccess.h"
#include "dtm/documents/IDTMStatus.h"
#include "testbed/positioner/CPositionerChannel.h"

#include <gmock/gmock.h>

#include <functional>
#include <utility>

/// Requests are made on the channel's own thread, which pumps while it waits.
class CDtmStub : public IDTMStatus, public IFdtInterfaceAccess {
public:
    void SetState(DtmState next, bool, const std::wstring& text) override
    {
        if (beforeState)
            beforeState(next);
        states.push_back(next);
        argument = text;
    }
    DtmState GetState() const override { return states.empty() ? DtmState::CommunicationSet : states.back(); }
    com::Ptr<IFdtCommunication> GetCommunication() const override
    {
        if (beforeChannel)
            std::exchange(beforeChannel, {})();
        return channel;
    }
    std::wstring GetTag() const override { return L"FV-101"; }

    MOCK_METHOD(void, VerifyCondition, (Condition), (const, override));
    MOCK_METHOD(void, VerifyCondition, (OutgoingCondition), (const, override));
    MOCK_METHOD(void, SetDataSetState, (DataSetState), (override));
    MOCK_METHOD(DataSetState, GetDataSetState, (), (const, override));
    MOCK_METHOD(void, SetIsModifiedInDevice, (bool), (override));
    MOCK_METHOD(bool, IsModifiedInDevice, (), (const, override));
    MOCK_METHOD(void, SetIsCommunicating, (bool), (override));
    MOCK_METHOD(void, CanOpenPrivateDialog, (bool), (override));
    MOCK_METHOD(bool, IsPrivateDialogEnabled, (), (const, override));
    MOCK_METHOD(void, SetBusy, (bool), (override));
    MOCK_METHOD(bool, IsBusy, (), (const, override));
    MOCK_METHOD(void, SetStatusText, (const std::wstring&), (override));
    MOCK_METHOD(std::wstring, GetStatusText, (), (const, override));
    MOCK_METHOD(std::wstring, GetSystemTag, (), (const, override));
    MOCK_METHOD(std::wstring, GetVersionInfo, (), (const, override));
    MOCK_METHOD(FdtVersion, GetFdtVersion, (), (const, override));
    MOCK_METHOD(std::wstring, GetLanguageText, (), (const, override));
    com::Ptr<IFdtContainer> GetContainer() const override { return {}; }
    com::Ptr<IDtmEvents> GetDtmEvents() const override { return {}; }
    com::Ptr<IDtmEvents2> GetDtmEvents2() const override { return {}; }
    com::Ptr<IDtmScanEvents> GetScanEvents() const override { return {}; }
    com::Ptr<IDtmAuditTrailEvents> GetAuditTrailEvents() const override { return {}; }

    com::Ptr<testbed::CPositionerChannel> channel = com::Make<testbed::CPositionerChannel>();
    /// Runs once, as the client next fetches the channel for a request.
    mutable std::function<void()> beforeChannel;
    /// Runs as the client tells the DTM's state of a change, before the state shows it.
    std::function<void(DtmState)> beforeState;
    std::vector<DtmState> states;
    std::wstring argument;
};
