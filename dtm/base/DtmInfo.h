// The DTMInfo element, in which the user interfaces read the status of their DTM.
#pragma once

#include <string>

namespace DtmInfo {

inline constexpr wchar_t kEmpty[] = L"<DTMInfo/>";

inline constexpr wchar_t kState[] = L"state";
inline constexpr wchar_t kDataSetState[] = L"dataSetState";
inline constexpr wchar_t kTag[] = L"tag";
inline constexpr wchar_t kName[] = L"name";
inline constexpr wchar_t kUserLevel[] = L"userLevel";
inline constexpr wchar_t kIsCommunicating[] = L"isCommunicating";
inline constexpr wchar_t kIsPrivateDialogEnabled[] = L"isPrivateDialogEnabled";
inline constexpr wchar_t kModifiedInDevice[] = L"modifiedInDevice";

/// The notice of one change. The value is one of the DTM's own words and is not escaped.
inline std::wstring Change(const std::wstring& attribute, const std::wstring& value)
{
    return L"<DTMInfo " + attribute + L"='" + value + L"' />";
}

} // namespace DtmInfo
