// An FDT frame around one DTM, which it reaches through COM alone.
#pragma once

#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "testbed/frame/CFrameSite.h"
#include "testbed/frame/Pump.h"

#include <cstdint>
#include <optional>

namespace testbed {

using DataSet = std::vector<std::uint8_t>;

struct FrameOptions {
    // With a channel the DTM is left in CommunicationSet; it goes online by itself at its first request to the device.
    com::Ptr<IFdtCommunication> channel = {};
    // Empty for a new data set.
    DataSet dataSet = {};
    UserLevel userLevel = UserLevel::PlanningEngineer;
    std::wstring systemTag = L"Positioner-1";
    // Whether the DTM may open its own dialogs and print, as a frame allows once it has a window to own them. Left
    // off, every file dialog and report is refused, as a frame without a window of its own would refuse them.
    bool privateDialogs = false;
};

// CFrame frame;                          a configured DTM with a new data set
// CFrame frame({.channel = channel});    the same, ready to talk to the device
class CFrame {
public:
    struct Unopened {};

    // Throws when the DTM refuses a step.
    explicit CFrame(const FrameOptions& options = {});
    // Only creates the DTM, for a caller that walks it through its life by itself or changes the script before Open.
    explicit CFrame(Unopened);
    CFrame(const CFrame&) = delete;
    CFrame& operator=(const CFrame&) = delete;
    ~CFrame();

    void Open(const FrameOptions& options = {});
    bool Connect(const com::Ptr<IFdtCommunication>& channel);
    // Asks the DTM to give up its channel, waits until it is ready, and takes the channel away.
    bool Disconnect();
    bool IsConnected() const { return m_connected; }
    // Disconnects, asks the DTM to get ready for its release, and waits for that. The frame keeps its reference.
    bool Close();

    // Both wait for the end, and are true when the DTM accepted the request and reported success.
    bool Upload();
    bool Download();
    std::wstring NewInvokeId();

    // Throws when the DTM fails to save.
    DataSet Save(bool clearDirty = true) const;
    HRESULT Load(const DataSet& dataSet) const;
    bool IsDirty() const;
    // What the last granted save request stored.
    const DataSet& Stored() const { return m_stored; }

    const com::Ptr<IDtm>& Dtm() const { return m_dtm; }
    template <class Interface>
    com::Ptr<Interface> As() const
    {
        return m_dtm.Require<Interface>();
    }

    // Call a method of the DTM that ends in a flag or in a text; texts may be passed as they are. A failed HRESULT
    // throws.
    //     frame.Ask(&IDtm::SetLanguage, 1031)        frame.AskText(&IDtmParameter::GetParameters, L"FDT")
    template <class Interface, class Method, class... Arguments>
    bool Ask(Method Interface::*method, const Arguments&... arguments) const
    {
        VARIANT_BOOL result = VARIANT_FALSE;
        com::Check(((*As<Interface>()).*method)(Pass(arguments)..., &result));
        return result == VARIANT_TRUE;
    }

    template <class Interface, class Method, class... Arguments>
    std::wstring AskText(Method Interface::*method, const Arguments&... arguments) const
    {
        com::Bstr result;
        com::Check(((*As<Interface>()).*method)(Pass(arguments)..., result.Out()));
        return result.Str();
    }

    std::wstring Parameters() const { return AskText(&IDtmParameter::GetParameters, L"FDT"); }
    bool SetParameters(const std::wstring& document) const
    {
        return Ask(&IDtmParameter::SetParameters, L"FDT", document);
    }
    bool SetItem(const std::wstring& key, const std::wstring& value = {}) const
    {
        return Ask(&IDTMBaseServices::SetItem, key, com::Variant(value));
    }
    // An attribute of the DTM's status document: L"state", L"dataSetState", L"tag" ...
    std::wstring Status(const std::wstring& attribute) const;

    const com::Ptr<CFrameSite>& Site() const { return m_site; }
    FrameScript& Script() const { return m_site->script; }

    const std::vector<FrameEvent>& Events() const { return m_site->events; }
    std::vector<FrameEvent> Events(EventKind kind) const;
    std::size_t Count(EventKind kind) const { return Events(kind).size(); }
    std::vector<UserMessage> Dialogs() const;
    void ClearEvents() const { m_site->events.clear(); }
    // Pumps until that many events of the kind have been recorded since the record was last emptied, and gives the last
    // of them; empty at the limit. Emptying the record while this waits loses none of those that come meanwhile.
    std::optional<FrameEvent> WaitFor(EventKind kind, std::size_t count = 1) const;

private:
    template <class Argument>
    static decltype(auto) Pass(const Argument& argument)
    {
        if constexpr (std::is_convertible_v<const Argument&, std::wstring_view> && !std::is_null_pointer_v<Argument>)
            return com::Bstr(argument);
        else
            return argument;
    }

    template <class Method>
    bool AskAndWait(Method method, EventKind ready);
    template <class Method>
    bool Transfer(Method method, EventKind finished);

    com::Ptr<CFrameSite> m_site;
    com::Ptr<IDtm> m_dtm;
    DataSet m_stored;
    bool m_connected = false;
    bool m_closed = false;
    unsigned m_lastInvokeId = 0;
};

} // namespace testbed
