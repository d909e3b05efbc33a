#include "dtm/base/CPersistenceManager.h"

#include "dtm/base/CStorageHeader.h"
#include "dtm/base/CStreamWrapper.h"
#include "dtm/documents/CDeviceType.h"
#include "dtm/documents/IContainerServices.h"
#include "dtm/documents/IDTMBaseCallback.h"
#include "dtm/documents/IDTMNotification.h"
#include "dtm/documents/IDTMStatus.h"
#include "dtm/runtime/CEvent.h"
#include "dtm/runtime/CatchRule.h"
#include "dtm/runtime/MessagePump.h"

#include <algorithm>
#include <utility>

CPersistenceManager::~CPersistenceManager()
{
    if (m_lockCount != 0)
        Trace(LogLevel::Error, {}, L"Missing UnlockDataSet!");
}

void CPersistenceManager::Initialize(IDTMStatus& status, IDTMNotification& notifier, IContainerServices& container,
                                     IDTMBaseCallback& owner, CDeviceType& deviceType, OwnThreadRunner runOnOwnThread)
{
    m_runOnOwnThread = std::move(runOnOwnThread);
    m_ownThread = GetCurrentThreadId();
    m_status = &status;
    m_notifier = &notifier;
    m_container = &container;
    m_owner = &owner;
    m_deviceType = &deviceType;
}

void CPersistenceManager::AddItem(IPersistence& item)
{
    m_items.push_back(&item);
}

void CPersistenceManager::SetUpOwner(const CDeviceType& deviceType)
{
    if (m_ownerIsSetUp)
        return;
    m_owner->Callback_InitDeviceType(deviceType);
    m_ownerIsSetUp = true;
}

void CPersistenceManager::Save(IStream& stream, bool clearDirty)
{
    NotifyOwner(LibraryNotification::BeforeSave);
    // Our own mark is taken off first, so that one which another thread sets during the writing stays.
    const bool tookMark = clearDirty && m_dirty.exchange(false);
    try {
        WithLocation([&] { WriteToStream(stream); });
    } catch (...) {
        if (tookMark)
            SetDirty();
        NotifyOwner(LibraryNotification::AfterSave);
        throw;
    }
    if (clearDirty) {
        ClearDirty();
        m_notifier->SignalParameterChanged();
    }
    NotifyOwner(LibraryNotification::AfterSave);
}

void CPersistenceManager::Load(IStream& stream)
{
    try {
        WithLocation([&] { ReadFromStream(stream); });
    } catch (...) {
        NotifyOwner(LibraryNotification::DataSetRead);
        throw;
    }
    NotifyOwner(LibraryNotification::DataSetRead);
}

std::uint32_t CPersistenceManager::CalculatePersistSize()
{
    return WithLocation([&] {
        const com::Ptr<IStream> stream = CStreamWrapper::CreateMemoryStream();
        WriteToStream(*stream);
        return CStreamWrapper(stream).GetStreamSize();
    });
}

void CPersistenceManager::WriteToStream(IStream& stream)
{
    CStreamWrapper out(&stream);
    CStorageHeader header;
    header.SetItemCount(static_cast<std::uint32_t>(m_items.size()));
    header.Write(out);
    out.WriteString(m_deviceType->WriteToXML());
    out.WriteDWORD(static_cast<std::uint32_t>(m_status->GetDataSetState()));
    out.WriteDWORD(m_status->IsModifiedInDevice());
    m_repository.Save(out);
    for (const IPersistence* item : m_items)
        out.WriteString(item->WriteToXML());
}

void CPersistenceManager::ClearDirty()
{
    m_deviceType->ClearDirty();
    m_repository.ClearDirty();
    for (IPersistence* item : m_items)
        item->ClearDirty();
}

void CPersistenceManager::ReadFromStream(IStream& stream)
{
    CStreamWrapper in(&stream);
    in.FindInitialReadPosition();
    CStorageHeader header;
    header.Read(in);
    const std::uint32_t version = header.GetVersion();
    const CDeviceType deviceType = ReadDeviceType(in);
    NotifyOwner(LibraryNotification::DeviceTypeRead);

    DataSetState state = m_status->GetDataSetState();
    bool modifiedInDevice = m_status->IsModifiedInDevice();
    CRepository repository;
    if (version >= CStorageHeader::WithDataSetState)
        state = static_cast<DataSetState>(in.ReadDWORD());
    if (version >= CStorageHeader::WithModifiedFlag)
        modifiedInDevice = in.ReadDWORD() != 0;
    if (version >= CStorageHeader::WithRepository)
        repository.Load(in);
    LoadItems(ReadItemTexts(in, header));

    // The items were the last thing that could refuse the data set.
    const bool isFirst = !m_deviceType->IsInitialized();
    if (isFirst)
        deviceType.CopyTo(*m_deviceType);
    m_status->SetDataSetState(state);
    m_status->SetIsModifiedInDevice(modifiedInDevice);
    // Otherwise the repository stays dirty, which has an older data set saved in the current format.
    if (version >= CStorageHeader::WithRepository)
        m_repository.Merge(repository);
    m_dirty = !isFirst;
}

CDeviceType CPersistenceManager::ReadDeviceType(CStreamWrapper& stream)
{
    CDeviceType deviceType(stream.ReadString(), m_status);
    deviceType.ClearDirty();
    if (!m_owner->Callback_AcceptDeviceType(deviceType))
        throw CBaseException(Here(), ErrorCode::DeviceTypeNotSupported, {});
    if (!m_deviceType->IsInitialized() && m_status->GetState() == DtmState::Zombie)
        throw CBaseException(Here(), ErrorCode::RejectedByStateMachine, L"Reload in state Zombie not allowed!");
    SetUpOwner(deviceType);
    return deviceType;
}

std::vector<std::wstring> CPersistenceManager::ReadItemTexts(CStreamWrapper& stream, const CStorageHeader& header) const
{
    const bool countIsStored = header.GetVersion() >= CStorageHeader::WithHeader;
    std::vector<std::wstring> texts(countIsStored ? std::min<std::size_t>(header.GetItemCount(), m_items.size())
                                                  : m_items.size());
    std::ranges::generate(texts, [&] { return stream.ReadString(); });
    return texts;
}

void CPersistenceManager::LoadItems(const std::vector<std::wstring>& texts)
{
    const bool wasDirty = IsDirty();
    std::vector<std::wstring> previous;
    try {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            previous.push_back(m_items[i]->WriteToXML());
            m_items[i]->LoadFromXML(texts[i]);
        }
    } catch (...) {
        for (std::size_t i = 0; i < previous.size(); ++i)
            TraceFailures({}, [&] { m_items[i]->LoadFromXML(previous[i]); });
        m_dirty = wasDirty;
        throw;
    }
}

void CPersistenceManager::NotifyOwner(LibraryNotification kind)
{
    TraceFailures({}, [&] { m_owner->Callback_LibraryNotification(kind); });
}

bool CPersistenceManager::IsDirty() const
{
    return m_dirty || (m_deviceType && m_deviceType->IsDirty()) || m_repository.IsDirty() ||
           std::ranges::any_of(m_items, &IPersistence::IsDirty);
}

void CPersistenceManager::SetDirty()
{
    m_dirty = true;
}

void CPersistenceManager::SetReadOnly(bool readOnly)
{
    CAutoLock lock(m_guard);
    m_readOnly = readOnly;
}

bool CPersistenceManager::IsLocked() const
{
    CAutoLock lock(m_guard);
    return m_lockCount > 0 && !m_readOnly;
}

/// A first lock or a last unlock that another thread handed to the own thread, and its answer.
struct CPersistenceManager::Handed {
    std::atomic<LockAnswer> answer = LockAnswer::Refused;
    Threading::CEvent done{Threading::EventReset::Manual};
    // The own thread's alone: the thread that handed the lock no longer waits for it.
    bool cut = false;
};

/// Only the handed work holds this: when its last copy goes, whether it ran or was dropped unrun with the DTM's
/// thread, the thread that handed it is told.
struct CPersistenceManager::HandedWork {
    std::shared_ptr<Handed> handed;

    explicit HandedWork(std::shared_ptr<Handed> change) : handed(std::move(change)) {}
    HandedWork(const HandedWork&) = delete;
    HandedWork& operator=(const HandedWork&) = delete;
    ~HandedWork() { handed->done.Set(); }
};

bool CPersistenceManager::IsEnding() const
{
    // The frame no longer takes the DTM's stream then, so a save request could only fail.
    const DtmState state = m_status->GetState();
    return state == DtmState::Zombie || state == DtmState::Destroyed;
}

bool CPersistenceManager::OnOwnThread() const
{
    return GetCurrentThreadId() == m_ownThread;
}

CPersistenceManager::LockAnswer CPersistenceManager::TryLockDataSet()
{
    {
        CAutoLock lock(m_guard);
        if (m_readOnly || !m_container)
            return LockAnswer::Refused;
        if (m_lockCount > 0) {
            ++m_lockCount;
            return LockAnswer::Granted;
        }
    }
    if (OnOwnThread())
        return LockHere() ? LockAnswer::Granted : LockAnswer::Refused;
    const std::shared_ptr<Handed> handed = HandToOwnThread(&CPersistenceManager::LockHere);
    if (!handed)
        return LockAnswer::Refused;
    // Ends with the frame's answer, or before it once the channel is being taken back (RefuseWaitingLocks).
    WaitOneWithMessagePump(handed->done.Get(), INFINITE);
    return handed->answer;
}

bool CPersistenceManager::UnlockDataSet()
{
    {
        CAutoLock lock(m_guard);
        if (m_readOnly || m_lockCount == 0)
            return false;
        if (m_lockCount > 1) {
            --m_lockCount;
            return true;
        }
    }
    // The count goes down once the own thread has taken the unlock, so that a lock asked meanwhile keeps the frame's.
    return OnOwnThread() ? UnlockHere() : HandToOwnThread(&CPersistenceManager::UnlockHere) != nullptr;
}

std::shared_ptr<CPersistenceManager::Handed> CPersistenceManager::HandToOwnThread(Change change)
{
    auto handed = std::make_shared<Handed>();
    // Nothing but the work may hold what gives the sign.
    if (!m_runOnOwnThread ||
        !m_runOnOwnThread([this, change, work = std::make_shared<HandedWork>(handed)] { RunHanded(change, work); }))
        return nullptr;
    return handed;
}

void CPersistenceManager::RunHanded(Change change, const std::shared_ptr<HandedWork>& work)
{
    // A lock that could only be granted after the wait for the other threads would hold that wait; an unlock waits.
    if (m_asking && m_refusingWaiting && change == &CPersistenceManager::LockHere) {
        Trace(LogLevel::Warning, Context(),
              L"Another thread's lock of the data set is refused: the frame is answering one");
        work->handed->answer = LockAnswer::Cut;
        return;
    }
    if (m_asking) {
        Trace(LogLevel::LibraryTrace, Context(),
              L"Another thread's lock or unlock of the data set waits until the frame has answered the one under way");
        m_waiting.emplace_back([this, change, work] { RunHanded(change, work); });
        return;
    }
    if (change == &CPersistenceManager::LockHere)
        RunHandedLock(work->handed);
    else
        (this->*change)();
}

void CPersistenceManager::RunHandedLock(const std::shared_ptr<Handed>& handed)
{
    // Nothing that waits for the data set to be free runs between a grant that came too late and its giving back.
    const Work work(*this);
    m_locksUnderWay.push_back(handed);
    const bool granted = LockHere();
    std::erase(m_locksUnderWay, handed);
    if (!handed->cut) {
        handed->answer = granted ? LockAnswer::Granted : LockAnswer::Refused;
        return;
    }
    if (granted) {
        Trace(LogLevel::Warning, Context(),
              L"The data set is unlocked again: the channel was taken back before the frame granted the lock");
        ReleaseLastLock();
    }
}

bool CPersistenceManager::LockHere()
{
    const Work work(*this);
    {
        CAutoLock lock(m_guard);
        if (m_readOnly || !m_container)
            return false;
        if (m_lockCount > 0) {
            ++m_lockCount;
            return true;
        }
    }
    // The frame has not answered yet whether the data set is ours.
    if (m_asking) {
        Trace(LogLevel::Warning, Context(), L"The data set cannot be locked while the frame answers a lock or unlock");
        return false;
    }
    const bool granted = AskFrame(&IContainerServices::LockDataSet);
    if (granted) {
        CAutoLock lock(m_guard);
        ++m_lockCount;
    }
    RunWaiting();
    return granted;
}

bool CPersistenceManager::UnlockHere()
{
    const Work work(*this);
    {
        CAutoLock lock(m_guard);
        if (m_readOnly || m_lockCount == 0)
            return false;
        if (m_lockCount > 1) {
            --m_lockCount;
            return true;
        }
    }
    RequestSaveIfDirty();
    return ReleaseLastLock();
}

bool CPersistenceManager::ReleaseLastLock()
{
    const Work work(*this);
    {
        CAutoLock lock(m_guard);
        // Others may have locked or unlocked while the frame was saving.
        if (m_lockCount == 0)
            return false;
        if (--m_lockCount > 0)
            return true;
    }
    // Nobody else can lock now but through this thread, which waits with it until the frame has answered.
    const bool unlocked = AskFrame(&IContainerServices::UnlockDataSet);
    if (!unlocked) {
        CAutoLock lock(m_guard);
        ++m_lockCount;
    }
    RunWaiting();
    return unlocked;
}

bool CPersistenceManager::AskFrame(bool (IContainerServices::*request)())
{
    m_asking = true;
    bool answer = false;
    TraceFailures(Context(), [&] { answer = (m_container->*request)(); });
    m_asking = false;
    m_refusingWaiting = false;
    return answer;
}

void CPersistenceManager::RunWaiting()
{
    // Each of these may ask the frame again, and what comes while it does waits for that answer in turn.
    while (!m_asking && !m_waiting.empty()) {
        const std::function<void()> waiting = std::move(m_waiting.front());
        m_waiting.pop_front();
        TraceFailures(Context(), waiting);
    }
}

std::wstring CPersistenceManager::Context() const
{
    return m_status ? m_status->GetTag() : std::wstring();
}

void CPersistenceManager::RefuseWaitingLocks()
{
    // The frame may answer the lock under way only once the release has ended, and the release waits for the thread
    // that waits for that answer.
    for (const std::shared_ptr<Handed>& handed : m_locksUnderWay) {
        if (std::exchange(handed->cut, true))
            continue;
        Trace(LogLevel::Warning, Context(),
              L"Another thread's lock of the data set is given up: the channel is taken back");
        handed->answer = LockAnswer::Cut;
        handed->done.Set();
    }
    if (!m_asking)
        return;
    m_refusingWaiting = true;
    // Each runs once now: a handed lock is refused, a handed unlock and a save request wait again.
    for (const std::function<void()>& waiting : std::exchange(m_waiting, {}))
        TraceFailures(Context(), waiting);
}

void CPersistenceManager::RequestSaveIfDirty()
{
    if (!OnOwnThread()) {
        PostSaveRequest();
        return;
    }
    if (m_asking) {
        m_waiting.emplace_back([this] { RequestSaveIfDirty(); });
        return;
    }
    const Work work(*this);
    if (!m_notifier || IsEnding() || !IsDirty() || !LockDataSet())
        return;
    AskToSave();
    UnlockDataSet();
}

void CPersistenceManager::AskToSave()
{
    // The frame saves inside its answer, and may use the DTM meanwhile: what is handed here waits as it does for a
    // lock or an unlock.
    m_asking = true;
    TraceFailures(Context(), [&] { m_notifier->SignalSaveRequest(); });
    m_asking = false;
    m_refusingWaiting = false;
    RunWaiting();
}

void CPersistenceManager::PostSaveRequest()
{
    if (m_savePosted.exchange(true))
        return;
    if (!m_runOnOwnThread || !m_runOnOwnThread([this] {
            m_savePosted = false;
            RequestSaveIfDirty();
        }))
        m_savePosted = false;
}

void CPersistenceManager::WhenIdle(std::function<void()> work)
{
    if (m_working == 0 && !m_asking) {
        work();
        return;
    }
    Trace(LogLevel::LibraryTrace, Context(), L"Waits until the data set's lock under way has been given back");
    m_whenIdle.push_back(std::move(work));
}

void CPersistenceManager::GiveBackLocks()
{
    std::uint32_t held = 0;
    {
        CAutoLock lock(m_guard);
        held = std::exchange(m_lockCount, 0);
    }
    if (held == 0)
        return;
    Trace(LogLevel::Warning, Context(), L"The data set is unlocked at the DTM's end", std::to_wstring(held));
    if (!AskFrame(&IContainerServices::UnlockDataSet)) {
        CAutoLock lock(m_guard);
        m_lockCount = held;
    }
}

CPersistenceManager::Work::Work(CPersistenceManager& manager) : m_manager(manager)
{
    ++m_manager.m_working;
}

CPersistenceManager::Work::~Work()
{
    if (--m_manager.m_working != 0)
        return;
    // Each may start work of its own on the data set, and what comes after it waits for that in turn.
    while (m_manager.m_working == 0 && !m_manager.m_whenIdle.empty()) {
        const std::function<void()> waiting = std::move(m_manager.m_whenIdle.front());
        m_manager.m_whenIdle.pop_front();
        TraceFailures(m_manager.Context(), waiting);
    }
}
