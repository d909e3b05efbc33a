#include "dtm/base/CPersistenceManager.h"

#include "dtm/base/CStorageHeader.h"
#include "dtm/base/CStreamWrapper.h"
#include "dtm/documents/CDeviceType.h"
#include "dtm/documents/IContainerServices.h"
#include "dtm/documents/IDTMBaseCallback.h"
#include "dtm/documents/IDTMNotification.h"
#include "dtm/documents/IDTMStatus.h"
#include "dtm/runtime/CatchRule.h"

#include <algorithm>

CPersistenceManager::~CPersistenceManager()
{
    if (m_lockCount != 0)
        Trace(LogLevel::Error, {}, L"Missing UnlockDataSet!");
}

void CPersistenceManager::Initialize(IDTMStatus& status, IDTMNotification& notifier, IContainerServices& container,
                                     IDTMBaseCallback& owner, CDeviceType& deviceType)
{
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

bool CPersistenceManager::LockDataSet()
{
    for (;;) {
        CAutoLock before(m_guard);
        if (m_readOnly || !m_container)
            return false;
        if (m_lockCount > 0) {
            ++m_lockCount;
            return true;
        }
        const std::uint32_t frameUnlocks = m_frameUnlocks;
        before.Unlock();

        const bool granted = m_container->LockDataSet();

        CAutoLock after(m_guard);
        if (!granted && m_lockCount == 0)
            return false;
        if (frameUnlocks == m_frameUnlocks) {
            ++m_lockCount;
            return true;
        }
    }
}

bool CPersistenceManager::UnlockDataSet()
{
    CAutoLock lock(m_guard);
    if (m_readOnly || m_lockCount == 0)
        return false;
    if (m_lockCount > 1) {
        --m_lockCount;
        return true;
    }
    lock.Unlock();

    RequestSaveIfDirty();
    return ReleaseLastLock();
}

bool CPersistenceManager::ReleaseLastLock()
{
    CAutoLock before(m_guard);
    // Others may have locked or unlocked while the frame was saving.
    if (m_lockCount == 0)
        return false;
    if (--m_lockCount > 0)
        return true;
    before.Unlock();

    const bool unlocked = m_container->UnlockDataSet();

    CAutoLock after(m_guard);
    if (!unlocked) {
        ++m_lockCount;
        return false;
    }
    ++m_frameUnlocks;
    // The frame may have granted another thread's lock just before it carried out our unlock.
    const bool heldAgain = m_lockCount > 0;
    after.Unlock();
    if (heldAgain)
        m_container->LockDataSet();
    return true;
}

void CPersistenceManager::RequestSaveIfDirty()
{
    if (!m_notifier || !IsDirty() || !LockDataSet())
        return;
    m_notifier->SignalSaveRequest();
    UnlockDataSet();
}
