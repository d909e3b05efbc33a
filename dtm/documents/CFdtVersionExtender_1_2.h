// FDT 1.2: documents may need filtering, and the frame may be called in any state.
#pragma once

#include "dtm/documents/CFdtVersionExtenderBase.h"
#include "dtm/documents/CXMLTagFilter_1_2.h"

class CFdtVersionExtender_1_2 final : public CFdtVersionExtenderBase {
public:
    explicit CFdtVersionExtender_1_2(const IDTMStatus& status) : m_filter(status) {}

    FdtVersion GetFdtVersion() const override { return FdtVersion::V1_2; }
    const CXMLTagFilterBase& GetTagFilter() const override { return m_filter; }
    bool IsConditionAllowed(OutgoingCondition) const override { return true; }

private:
    CXMLTagFilter_1_2 m_filter;
};
