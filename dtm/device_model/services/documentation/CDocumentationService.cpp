/*
 * Stores up to two kinds of documentation for a function, a ready-made text and a record of
 * parameter groups, and builds the document when it is asked for. The text wins where both exist.
 * A record has to be added before its groups, and a group before its parameters; calls out of this
 * order return false and change nothing. Both maps are guarded by one mutex, which is released
 * before XML is parsed or written and before the frame is notified.
 */
#include "dtm/device_model/services/documentation/CDocumentationService.h"

#include "common/CConversions.h"
#include "dtm/device_model/ICommonServices.h"
#include "dtm/device_model/parameters/IParameters.h"
#include "dtm/device_model/services/CaughtFailure.h"
#include "dtm/device_model/services/ParameterTexts.h"
#include "dtm/device_model/services/documentation/CDocumentationWriter.h"
#include "dtm/documents/CFunctionManagerImpl.h"
#include "dtm/documents/IDTMNotification.h"
#include "dtm/runtime/CBaseException.h"
#include "dtm/runtime/CXMLLoader.h"
#include "dtm/runtime/CXMLUtilities.h"

namespace {

constexpr wchar_t kNoSuchFunction[] = L"Function does not exist for this DTM.";

} // namespace

// The configuration memory is looked up once, here, and the reference is kept. The device type and
// the function manager may be null.
CDocumentationService::CDocumentationService(ICommonServices& common, IParameters& parameters,
                                             IDTMNotification& notification, CDeviceType* deviceType,
                                             CFunctionManagerImpl* functionManager)
    : m_common(common),
      m_dataSet(parameters.GetMemory(Memory::Configuration)),
      m_notification(notification),
      m_deviceType(deviceType),
      m_functionManager(functionManager)
{
}

void CDocumentationService::RequestPrinting(FunctionId function)
{
    // An unavailable function ends in the log, and the frame gets no print signal.
    if (IsPrintable(function, L"Error requesting printing."))
        m_notification.SignalPrint(function, true);
}

std::wstring CDocumentationService::BuildDocumentation(FunctionId function)
{
    // Works on copies, because a failure calls the frame and the frame may call back.
    std::unique_lock lock(m_lock);
    if (const auto found = m_userDocumentation.find(function); found != m_userDocumentation.end()) {
        const std::wstring text = found->second;
        lock.unlock();
        // The check only logs: a text that fails it with a CBaseException is still returned
        // unchanged.
        ValidateUserDocumentation(text);
        return text;
    }
    const auto found = m_records.find(function);
    if (found == m_records.end())
        return {};
    // Changes the stored record, not the copy, so it has to run before the copy is made and while
    // the lock is held.
    NameGeneralGroup(found->second);
    const CFunctionDocumentation record = found->second;
    lock.unlock();
    return BuildFromRecord(record);
}

std::wstring CDocumentationService::GetDocumentation(const std::wstring& functionCall)
{
    FunctionId function = 0;
    try {
        const xml::Document call = GetXMLLoader().LoadFromString(functionCall, true);
        function = CConversions::to_int(
            CXMLUtilities::GetAttributeValue(call, L"//FDTFunctionCall", L"func:functionId", true));
    } catch (...) {
        // A call that cannot be parsed or converted gives the same empty text as a function
        // without documentation, and nothing is logged.
        return {};
    }
    return BuildDocumentation(function);
}

bool CDocumentationService::AddFunction(FunctionId function, const std::wstring& title,
                                        const std::wstring& generalGroupName)
{
    // Asked before the lock is taken, so the function manager is not called while the mutex is
    // held.
    if (!IsPrintable(function, kNoSuchFunction))
        return false;
    const std::lock_guard lock(m_lock);
    // try_emplace leaves an existing record untouched and reports false. A new record starts with
    // one group, the general one with id 0, which has no parameters yet.
    return m_records.try_emplace(function, CFunctionDocumentation{title, {{kGeneralGroup, generalGroupName}}}).second;
}

bool CDocumentationService::AddGroup(GroupId group, const std::wstring& name, FunctionId function)
{
    const std::lock_guard lock(m_lock);
    // The test for the record comes first, so the operator[] below finds an entry and never
    // creates one. Id 0 is taken from the start, because AddFunction puts the general group there.
    if (!m_records.contains(function) || FindGroup(function, group))
        return false;
    m_records[function].groups.push_back({group, name});
    return true;
}

bool CDocumentationService::RemoveGroup(GroupId group, FunctionId function)
{
    const std::lock_guard lock(m_lock);
    if (!FindGroup(function, group))
        return false;
    // A group that was found implies that its record exists, so operator[] inserts nothing here
    // either.
    std::erase_if(m_records[function].groups, [&](const CDocumentationGroup& each) { return each.id == group; });
    return true;
}

bool CDocumentationService::AddParameter(ParameterId parameter, FunctionId function, GroupId group)
{
    const std::lock_guard lock(m_lock);
    CDocumentationGroup* found = FindGroup(function, group);
    // Duplicates are not filtered: a parameter added twice is written twice. The result tells only
    // whether the group was found.
    if (found)
        found->parameters.push_back(parameter);
    return found != nullptr;
}

bool CDocumentationService::RemoveParameter(ParameterId parameter, FunctionId function, GroupId group)
{
    const std::lock_guard lock(m_lock);
    CDocumentationGroup* found = FindGroup(function, group);
    // Erases every occurrence of the parameter. The result is true for an existing group even if
    // the parameter was not in it.
    if (found)
        std::erase(found->parameters, parameter);
    return found != nullptr;
}

void CDocumentationService::SetGeneralGroupName(const std::wstring& name, FunctionId function)
{
    const std::lock_guard lock(m_lock);
    // Without a record, or once the general group has been removed, the call has no effect.
    if (CDocumentationGroup* general = FindGroup(function, kGeneralGroup))
        general->name = name;
}

bool CDocumentationService::RegisterFunctionDocumentation(FunctionId function, const std::wstring& text)
{
    if (!IsPrintable(function, kNoSuchFunction))
        return false;
    try {
        const std::lock_guard lock(m_lock);
        // False stands for a text that is already registered as well as for a failure, but only
        // the failure is logged. To replace a text, unregister it first.
        return m_userDocumentation.try_emplace(function, text).second;
    } catch (...) {
        m_common.GetDeviceModelLogger().LogError(L"Error registering function documentation.", DescribeCaughtFailure());
        return false;
    }
}

bool CDocumentationService::UnregisterFunctionDocumentation(FunctionId function)
{
    const std::lock_guard lock(m_lock);
    return m_userDocumentation.erase(function) > 0;
}

bool CDocumentationService::IsPrintable(FunctionId function, const wchar_t* failureMessage)
{
    if (!m_functionManager)
        return false;
    try {
        // The return value is not looked at: a function counts as unavailable only when this call
        // throws.
        m_functionManager->CheckFunctionAvailable(function, true);
        return true;
    } catch (...) {
        m_common.GetDeviceModelLogger().LogError(failureMessage, DescribeCaughtFailure());
        return false;
    }
}

// Call it with m_lock held. The pointer leads into the vector of groups, so adding or removing a
// group of that record may invalidate it.
CDocumentationGroup* CDocumentationService::FindGroup(FunctionId function, GroupId group)
{
    const auto record = m_records.find(function);
    if (record == m_records.end())
        return nullptr;
    const auto found = std::ranges::find(record->second.groups, group, &CDocumentationGroup::id);
    return found == record->second.groups.end() ? nullptr : &*found;
}

// Beside other groups an unnamed general group is written as "General", and keeps that name from then on.
void CDocumentationService::NameGeneralGroup(CFunctionDocumentation& record)
{
    // A single group keeps its empty name, which the writer then puts on the outer element.
    if (record.groups.size() < 2)
        return;
    for (CDocumentationGroup& group : record.groups) {
        if (group.id == kGeneralGroup && group.name.empty())
            group.name = L"General";
    }
}

void CDocumentationService::ValidateUserDocumentation(const std::wstring& text)
{
    // Other exception types are not caught here and reach the caller of BuildDocumentation.
    try {
        GetXMLLoader().LoadFromString(text, true);
    } catch (const CBaseException&) {
        m_common.GetDeviceModelLogger().LogError(L"Failed to validate user documentation XML");
    }
}

// Runs without the lock on a copy of the record, since SignalError calls the frame. After a
// failure the frame gets the unfilled template instead of an empty text, so the result differs
// from that of an undocumented function.
std::wstring CDocumentationService::BuildFromRecord(const CFunctionDocumentation& record)
{
    try {
        return CDocumentationWriter(m_dataSet, m_deviceType, m_common.GetDeviceModelLogger()).Write(record);
    } catch (...) {
        m_notification.SignalError(Translate(L"DOCUMENTATION_SERVICE_CONSTRUCTING_ERROR"));
        m_common.GetDeviceModelLogger().LogError(L"Error during constructing documentation xml.");
        return CDocumentationWriter::kTemplate;
    }
}
