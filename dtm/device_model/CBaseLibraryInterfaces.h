// Carries to the device model's services what they need of the DTM object and its FDT base layer.
#pragma once

#include <string>
#include <utility>

class CDeviceType;
class CDTMBase;
class CFunctionManagerImpl;
class CPersistenceManager;
class CUIManager;
class IContainerServices;
class IDTMStatus;

/// Owns nothing that it points to.
class CBaseLibraryInterfaces {
public:
    struct Parts {
        CDTMBase* core = nullptr;
        CUIManager* uiManager = nullptr;
        std::wstring directory;
        CDeviceType* deviceType = nullptr;
        IContainerServices* containerServices = nullptr;
        CFunctionManagerImpl* functionManager = nullptr;
        IDTMStatus* status = nullptr;
        CPersistenceManager* persistenceManager = nullptr;
    };

    explicit CBaseLibraryInterfaces(Parts parts) : m_parts(std::move(parts)) {}
    virtual ~CBaseLibraryInterfaces() = default;

    CDTMBase* GetDTMCore() const { return m_parts.core; }
    CUIManager* GetUIManager() const { return m_parts.uiManager; }
    /// The folder of the component's module file, with its trailing backslash.
    const std::wstring& GetDTMDirectory() const { return m_parts.directory; }
    CDeviceType* GetDeviceType() const { return m_parts.deviceType; }
    IContainerServices* GetContainerServices() const { return m_parts.containerServices; }
    CFunctionManagerImpl* GetFunctionManager() const { return m_parts.functionManager; }
    IDTMStatus* GetDTMStatus() const { return m_parts.status; }
    CPersistenceManager* GetPersistenceManager() const { return m_parts.persistenceManager; }

private:
    Parts m_parts;
};
