// Stand-ins for the base layer, which the documents reach only through interfaces.
#pragma once

#include "dtm/documents/IContainerServices.h"
#include "dtm/documents/IDTMNotification.h"
#include "dtm/documents/IDTMStatus.h"
#include "idl/Interfaces.h"
#include "platform/com/Bstr.h"
#include "platform/com/Object.h"
#include "tests/dtm/runtime/RuntimeFixture.h"

namespace test {

using Text = const std::wstring&;

// Status double with two adjustable values, state and version. SetState ignores its other two
// arguments, the remaining setters discard what they get, and the remaining getters give fixed
// answers. ParameterDocumentTest finds some of these in its output: ValidModified as
// "validModified", the tag "FV-1", and the modified flag as "1".
struct FakeStatus : IDTMStatus {
    void SetState(DtmState value, bool, Text) override { state = value; }
    DtmState GetState() const override { return state; }
    void VerifyCondition(Condition) const override {}
    void VerifyCondition(OutgoingCondition) const override {}
    void SetDataSetState(DataSetState) override {}
    DataSetState GetDataSetState() const override { return DataSetState::ValidModified; }
    void SetIsModifiedInDevice(bool) override {}
    bool IsModifiedInDevice() const override { return true; }
    void SetIsCommunicating(bool) override {}
    void CanOpenPrivateDialog(bool) override {}
    bool IsPrivateDialogEnabled() const override { return false; }
    void SetBusy(bool) override {}
    bool IsBusy() const override { return false; }
    void SetStatusText(Text) override {}
    std::wstring GetStatusText() const override { return {}; }
    std::wstring GetTag() const override { return L"FV-1"; }
    std::wstring GetSystemTag() const override { return {}; }
    std::wstring GetVersionInfo() const override { return {}; }
    FdtVersion GetFdtVersion() const override { return version; }
    std::wstring GetLanguageText() const override { return {}; }

    DtmState state = DtmState::Up;
    // Starts at 1.2. Tests raise it to V1_2_1 to reach the version parts and attributes that
    // depend on that version, and may do so while a document is already loaded.
    FdtVersion version = FdtVersion::V1_2;
};

// Records the events and requests that the documents' classes make.
struct FakeHost : IDTMNotification, IContainerServices {
    void SignalFunctionChanged() override { calls.push_back(L"functions changed"); }
    void SignalFunctionFinished(Text id, bool success) override
    {
        calls.push_back(id + (success ? L" done" : L" failed"));
    }
    void SingalApplicationClosed(Text id) override { calls.push_back(id + L" closed"); }

    bool OpenActiveXRequest(Text functionCall) override
    {
        opened = functionCall;
        return true;
    }

    bool CloseActiveXRequest(Text id, bool decoupled) override
    {
        calls.push_back(L"close " + id + (decoupled ? L" later" : L""));
        // Runs inside the request, so a test can unregister the control before the manager gets
        // its answer back, as a frame that closes at once would.
        if (onClose)
            onClose(id);
        return true;
    }

    com::Ptr<IDtm> GetDTMForSystemTag(Text tag) override
    {
        // Counts real DTMs only: a null child is handed out without raising the count, so nobody
        // owes a release for it. Looking up an unknown tag with operator[] also adds it to the map
        // as a null child.
        heldDtms += children[tag] ? 1 : 0;
        return children[tag];
    }

    // Gives false once there are more releases than DTMs handed out. The count then stays below
    // zero, so a later check for zero notices the surplus release too.
    bool ReleaseDTMForSystemTag(Text) override { return --heldDtms >= 0; }

    void GetLinkedDTMs(Text, Text, std::vector<std::wstring>& tags) override
    {
        // Ignores both text arguments and appends the tags in the sorted order of the map, not the
        // order in which a test wrote them.
        for (const auto& child : children)
            tags.push_back(child.first);
    }

    void SignalParameterChanged() override {}
    bool SignalSaveRequest() override { return false; }
    void SignalPreparedToRelease() override {}
    void SignalScanResponse(Text, Text) override {}
    void SignalError(Text) override {}
    void SignalOnlineStateChanged(bool) override {}
    void SignalPreparedToReleaseCommunication() override {}
    void SignalProgress(Text, int, bool) override {}
    void SignalUploadFinished(Text, bool) override {}
    void SignalDownloadFinished(Text, bool) override {}
    void SignalPrint(int, bool) override {}
    bool SignalAuditTrailTransaction(bool) override { return false; }
    void SignalAuditTrailEvent(Text) override {}
    void SignalExplorerEvent1(Text, Text) override {}
    void SignalExplorerEvent3(Text, Text) override {}
    void SignalExplorerEvent4(Text, Text) override {}
    bool LockDataSet() override { return false; }
    bool UnlockDataSet() override { return false; }
    bool IsProtocolRequired(Text, Text) override { return false; }
    std::wstring UserDialog(Text) override { return {}; }
    com::Ptr<IFdtContainer> GetContainer() const override { return {}; }

    std::vector<std::wstring> calls;
    std::wstring opened;
    std::function<void(Text)> onClose;
    std::map<std::wstring, com::Ptr<IDtm>> children;
    int heldDtms = 0;
};

// Wraps a fragment in an FDT root that declares the default namespace and the prefixes fdt and
// appId, without which a prefixed fragment would not parse. Both arguments are inserted as they
// are, so the caller escapes markup characters itself; attributes land in the root's start tag.
inline std::wstring InFdt(Text content, Text attributes = {})
{
    return L"<FDT xmlns='x-schema:Test.xml' xmlns:fdt='x-schema:FDTDataTypesSchema.xml' "
           L"xmlns:appId='x-schema:FDTApplicationIdSchema.xml' " +
           attributes + L">" + content + L"</FDT>";
}

} // namespace test
