#include "dtm/documents/SchemaVersion.h"

#include "common/CConversions.h"
#include "dtm/runtime/CStringUtilities.h"
#include "dtm/runtime/CatchRule.h"

#include <algorithm>
#include <climits>

void SchemaVersion::Parse(const std::wstring& text)
{
    TraceFailures({}, [&] {
        if (!CStringUtilities::Contains(text, L"."))
            throw CBaseException(Here(), ErrorCode::SchemaVersionError);
        major = CConversions::to_int(CStringUtilities::GetTextBeforeFirstOf(text, L"."));

        const std::wstring digits = CStringUtilities::GetTextAfterLastOf(text, L".");
        int* const parts[] = {&minor, &release, &build};
        for (std::size_t i = 0; i < std::min(digits.size(), std::size(parts)); ++i)
            *parts[i] = digits[i] >= L'0' && digits[i] <= L'9' ? digits[i] - L'0' : 0;
    });
}

int SchemaVersion::Compare(const SchemaVersion& other) const
{
    using Self = SchemaVersion;
    for (const auto part : {&Self::major, &Self::minor, &Self::release, &Self::build}) {
        if (const long long difference = static_cast<long long>(this->*part) - other.*part; difference != 0)
            return static_cast<int>(std::clamp<long long>(difference, INT_MIN, INT_MAX));
    }
    return 0;
}
