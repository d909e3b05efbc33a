// Writes and reads the data set of one DTM, knows whether it changed, and counts the locks that are held on it.
#pragma once

#include "dtm/base/CRepository.h"
#include "dtm/documents/LibraryNotification.h"
#include "dtm/runtime/CAutoLock.h"

#include <objidl.h>

#include <atomic>
#include <cstdint>
#include <vector>

class CDeviceType;
class CStorageHeader;
class IContainerServices;
class IDTMBaseCallback;
class IDTMNotification;
class IDTMStatus;
class IPersistence;

class CPersistenceManager {
public:
    CPersistenceManager() = default;
    CPersistenceManager(const CPersistenceManager&) = delete;
    CPersistenceManager& operator=(const CPersistenceManager&) = delete;
    ~CPersistenceManager();

    void Initialize(IDTMStatus& status, IDTMNotification& notifier, IContainerServices& container,
                    IDTMBaseCallback& owner, CDeviceType& deviceType);

    // Items are stored in the order in which they were added, so that order is part of the stream format. They are not
    // owned.
    void AddItem(IPersistence& item);
    // Has the device class set itself up and add its items. That happens once, however often the frame tries to
    // load or create a data set.
    void SetUpOwner(const CDeviceType& deviceType);
    IRepository& GetRepository() { return m_repository; }

    void Save(IStream& stream, bool clearDirty);
    // A data set that cannot be read completely changes nothing.
    void Load(IStream& stream);
    std::uint32_t CalculatePersistSize();

    bool IsDirty() const;
    void SetDirty();

    // While the frame says that someone else holds the data set, every lock and unlock is refused.
    void SetReadOnly(bool readOnly);
    bool IsLocked() const;
    // Only the first lock and the last unlock reach the frame. Any thread may call these.
    bool LockDataSet();
    bool UnlockDataSet();
    void RequestSaveIfDirty();

private:
    void WriteToStream(IStream& stream);
    void ClearDirty();
    void ReadFromStream(IStream& stream);
    CDeviceType ReadDeviceType(CStreamWrapper& stream);
    std::vector<std::wstring> ReadItemTexts(CStreamWrapper& stream, const CStorageHeader& header) const;
    void LoadItems(const std::vector<std::wstring>& texts);
    bool ReleaseLastLock();
    void NotifyOwner(LibraryNotification kind);

    IDTMStatus* m_status = nullptr;
    IDTMNotification* m_notifier = nullptr;
    IContainerServices* m_container = nullptr;
    IDTMBaseCallback* m_owner = nullptr;
    CDeviceType* m_deviceType = nullptr;

    std::vector<IPersistence*> m_items;
    CRepository m_repository;
    bool m_ownerIsSetUp = false;
    std::atomic<bool> m_dirty = true;

    // Never held across a call to the frame: the frame answers a save request by calling back into this object.
    Threading::CCriticalSection m_guard;
    std::uint32_t m_lockCount = 0;
    // Tells a thread that was granted the lock whether another one gave it back in the meantime.
    std::uint32_t m_frameUnlocks = 0;
    bool m_readOnly = false;
};
