#include "testbed/frame/CFrame.h"

#include "testbed/frame/MemoryStream.h"

#include <algorithm>
#include <stdexcept>

namespace testbed {
namespace {

constexpr wchar_t kDtmProgId[] = L"Trn610DTM.DTMCore";
constexpr wchar_t kWholeDataSet[] = L"FDT";
// A transfer is some hundred exchanges, and a slow line takes its time over each.
constexpr std::chrono::minutes kTransferLimit{10};

com::Ptr<IDtm> CreateDtm()
{
    CLSID classId{};
    com::Check(::CLSIDFromProgID(kDtmProgId, &classId));
    return com::CreateInstance<IDtm>(classId);
}

void Require(bool accepted, const std::string& step)
{
    if (!accepted)
        throw std::runtime_error("The DTM refused " + step + "; its log.txt says why.");
}

} // namespace

CFrame::CFrame(Unopened) : m_site(com::Make<CFrameSite>()), m_dtm(CreateDtm())
{
    m_site->save = [this] {
        m_stored = Save();
        return true;
    };
}

CFrame::CFrame(const FrameOptions& options) : CFrame(Unopened{})
{
    Open(options);
}

CFrame::~CFrame()
{
    // Whatever these handlers captured was probably declared after the frame, and is gone.
    m_site->script = {};
    com::Guard([&] { return Close() ? S_OK : E_FAIL; });
    m_site->save = {};
}

void CFrame::Open(const FrameOptions& options)
{
    const bool isNew = options.dataSet.empty();
    Require(SUCCEEDED(isNew ? As<IPersistStreamInit>()->InitNew() : Load(options.dataSet)), "the data set");
    Require(Ask(&IDtm::Environment, options.systemTag, m_site.Get()), "Environment");
    if (isNew)
        Require(Ask(&IDtm::InitNew, DeviceTypeDocument(AskText(&IDtmInformation::GetInformation))), "InitNew");
    Require(Ask(&IDtm::Config, UserInformationDocument(options.userLevel)), "Config");
    if (options.privateDialogs)
        Require(Ask(&IDtm::PrivateDialogEnabled, VARIANT_BOOL(VARIANT_TRUE)), "PrivateDialogEnabled");
    if (options.channel)
        Require(Connect(options.channel), "SetCommunication");
}

bool CFrame::Connect(const com::Ptr<IFdtCommunication>& channel)
{
    const bool accepted = Ask(&IDtm::SetCommunication, channel.Get());
    m_connected |= accepted;
    return accepted;
}

// The watch starts before the request, which may be answered at once.
template <class Method>
bool CFrame::AskAndWait(Method method, EventKind ready)
{
    const CEventWatch watch(*m_site);
    return Ask(method) && PumpUntil([&] { return watch.Count(ready) > 0; });
}

bool CFrame::Disconnect()
{
    const bool released = AskAndWait(&IDtm::PrepareToReleaseCommunication, EventKind::PreparedToReleaseCommunication) &&
                          Ask(&IDtm::ReleaseCommunication);
    m_connected &= !released;
    return released;
}

bool CFrame::Close()
{
    if (!m_closed && (!m_connected || Disconnect()))
        m_closed = AskAndWait(&IDtm::PrepareToRelease, EventKind::PreparedToRelease);
    return m_closed;
}

template <class Method>
bool CFrame::Transfer(Method method, EventKind finished)
{
    const std::wstring invokeId = NewInvokeId();
    const auto isEnd = [&](const FrameEvent& event) { return event.kind == finished && event.subject == invokeId; };
    const CEventWatch watch(*m_site);
    return Ask(method, invokeId, kWholeDataSet) &&
           PumpUntil([&] { return watch.Find(isEnd).has_value(); }, kTransferLimit) && watch.Find(isEnd)->flag;
}

bool CFrame::Upload()
{
    return Transfer(&IDtmOnlineParameter::UploadRequest, EventKind::UploadFinished);
}

bool CFrame::Download()
{
    return Transfer(&IDtmOnlineParameter::DownloadRequest, EventKind::DownloadFinished);
}

std::wstring CFrame::NewInvokeId()
{
    return L"invoke-" + std::to_wstring(++m_lastInvokeId);
}

DataSet CFrame::Save(bool clearDirty) const
{
    const com::Ptr<IStream> stream = MakeMemoryStream();
    com::Check(As<IPersistStreamInit>()->Save(stream.Get(), clearDirty));
    return ContentOf(*stream);
}

HRESULT CFrame::Load(const DataSet& dataSet) const
{
    return As<IPersistStreamInit>()->Load(MakeMemoryStream(dataSet).Get());
}

bool CFrame::IsDirty() const
{
    return As<IPersistStreamInit>()->IsDirty() == S_OK;
}

std::wstring CFrame::Status(const std::wstring& attribute) const
{
    return XmlValue(AskText(&IDTMBaseServices::GetDTMInfo), L"/DTMInfo/@" + attribute);
}

std::vector<FrameEvent> CFrame::Events(EventKind kind) const
{
    std::vector<FrameEvent> found;
    std::ranges::copy_if(Events(), std::back_inserter(found),
                         [&](const FrameEvent& event) { return event.kind == kind; });
    return found;
}

std::vector<UserMessage> CFrame::Dialogs() const
{
    std::vector<UserMessage> dialogs;
    for (const FrameEvent& event : Events(EventKind::UserDialog))
        dialogs.push_back(ReadUserMessage(event.text));
    return dialogs;
}

std::optional<FrameEvent> CFrame::WaitFor(EventKind kind, std::size_t count) const
{
    if (count == 0)
        return std::nullopt;
    const std::vector<FrameEvent> recorded = Events(kind);
    if (recorded.size() >= count)
        return recorded[count - 1];
    // Those still to come are counted in a watch, which nothing empties while the wait lasts.
    const CEventWatch watch(*m_site);
    const std::size_t wanted = count - recorded.size();
    if (!PumpUntil([&] { return watch.Count(kind) >= wanted; }))
        return std::nullopt;
    return watch.Seen(kind)[wanted - 1];
}

} // namespace testbed
