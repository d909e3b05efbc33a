// CDTMBase: the handlers of IDTMBaseServices, through which a user interface reaches its DTM.

#include "dtm/base/CDTMBase.h"

#include "common/CConversions.h"
#include "dtm/base/DtmInfo.h"
#include "dtm/documents/CDeviceType.h"
#include "dtm/documents/CUIManager.h"
#include "dtm/runtime/CLanguageSupport.h"
#include "dtm/runtime/CUserInfo.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/VariantBool.h"
#include "idl/Interfaces.h"
#include "platform/com/Bstr.h"

HRESULT CDTMBase::_CloseRequest(BSTR invokeId)
{
    TraceEntry();
    RunChecked(std::nullopt, [&] { GetUIManager().CloseActiveXRequest(com::ToString(invokeId)); });
    return S_OK;
}

HRESULT CDTMBase::_GetText(BSTR key, BSTR* text)
{
    if (!text)
        return E_POINTER;
    *text = nullptr;
    return com::Guard([&] { return HandOut(GetLanguageSupport().GetText(com::ToString(key)), text); });
}

HRESULT CDTMBase::_LockDataSet(VARIANT_BOOL* locked)
{
    return HandleFdtCall(std::nullopt, locked, [&] { return GetPersistenceManager().LockDataSet(); });
}

HRESULT CDTMBase::_UnlockDataSet(VARIANT_BOOL* unlocked)
{
    return HandleFdtCall(std::nullopt, unlocked, [&] { return GetPersistenceManager().UnlockDataSet(); });
}

HRESULT CDTMBase::_GetVersionInfo(BSTR* versionInfo)
{
    return HandleTextCall(std::nullopt, versionInfo, [&] { return GetVersionInfo(); });
}

HRESULT CDTMBase::_GetDTMInfo(BSTR* info)
{
    TraceEntry();
    if (!info)
        return E_POINTER;
    std::wstring text = DtmInfo::kEmpty;
    const HRESULT built = HandleItemCall([&] { text = BuildDTMInfo(); });
    const HRESULT handedOut = HandOut(text, info);
    return FAILED(built) ? built : handedOut;
}

std::wstring CDTMBase::BuildDTMInfo() const
{
    const xml::Document document = GetXMLLoader().LoadFromString(DtmInfo::kEmpty);
    document.Root()
        .SetAttribute(DtmInfo::kState, CDTMStateMachine::GetStateName(GetState()))
        .SetAttribute(DtmInfo::kDataSetState, DataSetStateToText(GetDataSetState()))
        .SetAttribute(DtmInfo::kTag, GetTag())
        .SetAttribute(DtmInfo::kName, GetDeviceType().GetVerInfo_Name())
        .SetAttribute(DtmInfo::kUserLevel, UserLevelToText(GetUserInfo().GetUserLevel()))
        .SetAttribute(DtmInfo::kIsPrivateDialogEnabled, CConversions::to_string(IsPrivateDialogEnabled()))
        .SetAttribute(DtmInfo::kModifiedInDevice, CConversions::to_string(IsModifiedInDevice()));
    return document.Xml();
}

HRESULT CDTMBase::_GetItem(BSTR key, VARIANT* value)
{
    if (!value)
        return E_POINTER;
    return HandleItemCall([&] {
        com::Variant item;
        Callback_GetItem(com::ToString(key), item);
        *value = item.Detach();
    });
}

HRESULT CDTMBase::_SetItem(BSTR key, VARIANT value, VARIANT_BOOL* handled)
{
    if (!handled)
        return E_POINTER;
    *handled = VARIANT_FALSE;
    return HandleItemCall([&] { *handled = ToVariantBool(Callback_SetItem(com::ToString(key), value)); });
}

HRESULT CDTMBase::_RegisterActiveXControl(BSTR progId, BSTR invokeId, IDispatch* control, VARIANT_BOOL lock,
                                          VARIANT_BOOL* result)
{
    return HandleFdtCall(std::nullopt, result, [&] {
        // The argument may be any of the control's dual interfaces.
        const auto activeX = control ? com::Ptr<IDispatch>(control).Require<IDtmActiveXControl>() : nullptr;
        GetUIManager().RegisterControl(com::ToString(progId), com::ToString(invokeId), activeX.Get());
        return !IsVariantTrue(lock) || GetPersistenceManager().LockDataSet();
    });
}

HRESULT CDTMBase::_UnregisterActiveXControl(BSTR invokeId, VARIANT_BOOL unlock, VARIANT_BOOL* result)
{
    return HandleFdtCall(std::nullopt, result, [&] {
        GetUIManager().UnregisterControl(com::ToString(invokeId));
        Callback_ControlUnregistered();
        return !IsVariantTrue(unlock) || GetPersistenceManager().UnlockDataSet();
    });
}
