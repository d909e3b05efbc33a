// Keeps the documentation of the DTM's functions and hands it to the frame.
#pragma once

#include "dtm/device_model/services/documentation/CFunctionDocumentation.h"

#include <map>
#include <mutex>

class CDeviceType;
class CFunctionManagerImpl;
class ICommonServices;
class IDTMNotification;
class IParameters;
class IVirtualMemory;

/// Texts are registered on the worker thread while the frame asks on its own, hence the lock.
class CDocumentationService : public IDocumentation {
public:
    CDocumentationService(ICommonServices& common, IParameters& parameters, IDTMNotification& notification,
                          CDeviceType* deviceType, CFunctionManagerImpl* functionManager);

    void RequestPrinting(FunctionId function) override;
    std::wstring BuildDocumentation(FunctionId function) override;
    std::wstring GetDocumentation(const std::wstring& functionCall) override;

    bool AddFunction(FunctionId function, const std::wstring& title, const std::wstring& generalGroupName) override;
    bool AddGroup(GroupId group, const std::wstring& name, FunctionId function) override;
    bool RemoveGroup(GroupId group, FunctionId function) override;
    bool AddParameter(ParameterId parameter, FunctionId function, GroupId group) override;
    bool RemoveParameter(ParameterId parameter, FunctionId function, GroupId group) override;
    void SetGeneralGroupName(const std::wstring& name, FunctionId function) override;

    bool RegisterFunctionDocumentation(FunctionId function, const std::wstring& text) override;
    bool UnregisterFunctionDocumentation(FunctionId function) override;

private:
    // Turns an exception of the function manager into a log entry and false.
    bool IsPrintable(FunctionId function, const wchar_t* failureMessage);
    // Null when the function has no record or the record has no such group.
    CDocumentationGroup* FindGroup(FunctionId function, GroupId group);
    // Works on a record inside m_records, so the caller holds m_lock.
    static void NameGeneralGroup(CFunctionDocumentation& record);
    void ValidateUserDocumentation(const std::wstring& text);
    std::wstring BuildFromRecord(const CFunctionDocumentation& record);

    ICommonServices& m_common;
    // The configuration memory, in which the writer looks up the parameters of a record.
    IVirtualMemory& m_dataSet;
    IDTMNotification& m_notification;
    // May be null; the writer then leaves the version information of the template as it is.
    CDeviceType* m_deviceType;
    // May be null; then no function is printable, and neither records nor texts can be added.
    CFunctionManagerImpl* m_functionManager;

    // Guards both maps below. It is not recursive, so a method that locks it must not be called by
    // one that already holds it.
    std::mutex m_lock;
    // Asked before m_records; an entry here hides the record of the same function until it is
    // unregistered.
    std::map<FunctionId, std::wstring> m_userDocumentation;
    // Holds parameter ids, not values, so a document shows the values at the time it is built.
    std::map<FunctionId, CFunctionDocumentation> m_records;
};
