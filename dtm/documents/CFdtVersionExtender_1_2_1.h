// FDT 1.2.1: documents go out as they are written, and each call of the frame has its states.
#pragma once

#include "dtm/documents/CFdtVersionExtenderBase.h"
#include "dtm/documents/CXMLTagFilter_1_2_1.h"
#include "dtm/documents/IDTMStatus.h"

class CFdtVersionExtender_1_2_1 final : public CFdtVersionExtenderBase {
public:
    explicit CFdtVersionExtender_1_2_1(const IDTMStatus& status) : m_status(status) {}

    FdtVersion GetFdtVersion() const override { return FdtVersion::V1_2_1; }
    const CXMLTagFilterBase& GetTagFilter() const override { return m_filter; }
    bool IsConditionAllowed(OutgoingCondition condition) const override
    {
        return GetFdt121States(condition).Contains(m_status.GetState());
    }

private:
    const IDTMStatus& m_status;
    CXMLTagFilter_1_2_1 m_filter;
};
