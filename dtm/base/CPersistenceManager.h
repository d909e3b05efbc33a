// Writes and reads the data set of one DTM, knows whether it changed, and counts the locks that are held on it.
#pragma once

#include "dtm/base/CRepository.h"
#include "dtm/documents/LibraryNotification.h"
#include "dtm/runtime/CAutoLock.h"

#include <objidl.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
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
    /// Has work run later on the DTM's own thread; false when it cannot be, and the work is then dropped.
    using OwnThreadRunner = std::function<bool(std::function<void()>)>;

    CPersistenceManager() = default;
    CPersistenceManager(const CPersistenceManager&) = delete;
    CPersistenceManager& operator=(const CPersistenceManager&) = delete;
    ~CPersistenceManager();

    /// Called on the DTM's own thread, the one on which the frame calls it.
    void Initialize(IDTMStatus& status, IDTMNotification& notifier, IContainerServices& container,
                    IDTMBaseCallback& owner, CDeviceType& deviceType, OwnThreadRunner runOnOwnThread);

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
    // Why a lock was not had: the frame (or the data set's state) refused it, or the release of the channel cut the
    // wait of another thread for it.
    enum class LockAnswer { Granted, Refused, Cut };

    // Any thread may call these. Only the first lock and the last unlock reach the frame, and only from the DTM's own
    // thread, one call at a time: the frame cannot tell the DTM in which order it carried out the calls of two threads,
    // so two calls under way at once could leave a lock that nobody gives back. Another thread hands its first lock to
    // the own thread and waits, letting calls in, for the answer; its last unlock it only hands, since the frame may
    // want that thread's work while it answers. What comes while the frame is answering one of the own thread's calls
    // about the data set waits until it has answered: another thread's lock or unlock, and a save request; a lock that
    // the own thread asks for itself in the meantime is refused.
    bool LockDataSet() { return TryLockDataSet() == LockAnswer::Granted; }
    LockAnswer TryLockDataSet();
    bool UnlockDataSet();
    // On the DTM's own thread; from another thread it is handed there as PostSaveRequest does.
    void RequestSaveIfDirty();
    // Any thread: has the own thread ask the frame to save a changed data set once the work before it there is done.
    // One that is on its way already covers this one.
    void PostSaveRequest();
    // On the DTM's own thread, before it waits for the other threads while the frame may be answering one of its lock
    // or unlock calls, as the release of the channel does: the locks that they handed, and hand, until that call has
    // been answered are refused, since none of them could be granted before the wait ends. A thread whose lock the
    // frame is answering stops waiting for it too, with the answer Cut; a grant that comes after that is given back.
    void RefuseWaitingLocks();

    // On the own thread: runs the work at once, or, while that thread is in the middle of its own work on the data set
    // (asking the frame about it, or between a lock and its unlock), once that work is over. The frame may end the DTM
    // inside its answer to one of those calls, and what that work locks has to be given back first.
    void WhenIdle(std::function<void()> work);
    // On the own thread: whether it is in the middle of its own work on the data set, as WhenIdle has it.
    bool IsWorking() const { return m_working > 0 || m_asking; }
    // On the own thread, as the DTM ends: gives the frame back the lock that is still held, whoever took it.
    void GiveBackLocks();

    /// Marks the own thread's work on the data set from a lock to its unlock, for WhenIdle.
    class Work {
    public:
        explicit Work(CPersistenceManager& manager);
        Work(const Work&) = delete;
        Work& operator=(const Work&) = delete;
        ~Work();

    private:
        CPersistenceManager& m_manager;
    };

private:
    void WriteToStream(IStream& stream);
    void ClearDirty();
    void ReadFromStream(IStream& stream);
    CDeviceType ReadDeviceType(CStreamWrapper& stream);
    std::vector<std::wstring> ReadItemTexts(CStreamWrapper& stream, const CStorageHeader& header) const;
    void LoadItems(const std::vector<std::wstring>& texts);
    bool OnOwnThread() const;
    bool IsEnding() const;
    using Change = bool (CPersistenceManager::*)();
    struct Handed;
    struct HandedWork;
    // Null when the own thread cannot take the work.
    std::shared_ptr<Handed> HandToOwnThread(Change change);
    void RunHanded(Change change, const std::shared_ptr<HandedWork>& work);
    void RunHandedLock(const std::shared_ptr<Handed>& handed);
    // These three run on the own thread.
    bool LockHere();
    bool UnlockHere();
    bool ReleaseLastLock();
    // Calls the frame with nothing held. What came meanwhile waits, and runs once the answer has been taken.
    bool AskFrame(bool (IContainerServices::*request)());
    void AskToSave();
    void RunWaiting();
    void NotifyOwner(LibraryNotification kind);
    std::wstring Context() const;

    IDTMStatus* m_status = nullptr;
    IDTMNotification* m_notifier = nullptr;
    IContainerServices* m_container = nullptr;
    IDTMBaseCallback* m_owner = nullptr;
    CDeviceType* m_deviceType = nullptr;

    std::vector<IPersistence*> m_items;
    CRepository m_repository;
    bool m_ownerIsSetUp = false;
    std::atomic<bool> m_dirty = true;

    OwnThreadRunner m_runOnOwnThread;
    DWORD m_ownThread = 0;

    // Never held across a call to the frame: the frame answers a save request by calling back into this object.
    Threading::CCriticalSection m_guard;
    std::uint32_t m_lockCount = 0;
    bool m_readOnly = false;
    // The own thread's alone: set while it asks the frame for a lock or an unlock, and what came meanwhile.
    bool m_asking = false;
    bool m_refusingWaiting = false;
    std::deque<std::function<void()>> m_waiting;
    // The other threads' locks that the own thread is carrying out, innermost last, each with its thread waiting.
    std::vector<std::shared_ptr<Handed>> m_locksUnderWay;
    // How deep the own thread is in its work on the data set, and what waits for that work to end.
    unsigned m_working = 0;
    std::deque<std::function<void()>> m_whenIdle;
    // A save request handed to the own thread that has not run yet.
    std::atomic<bool> m_savePosted = false;
};
