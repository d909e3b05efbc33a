// What depends on the FDT version that a DTM runs: the form of its documents and when it may call its frame.
#pragma once

#include "dtm/documents/CXMLTagFilterBase.h"
#include "dtm/documents/OutgoingCondition.h"
#include "dtm/runtime/FdtTypes.h"

class CFdtVersionExtenderBase {
public:
    virtual ~CFdtVersionExtenderBase() = default;

    virtual FdtVersion GetFdtVersion() const = 0;
    virtual const CXMLTagFilterBase& GetTagFilter() const = 0;
    virtual bool IsConditionAllowed(OutgoingCondition condition) const = 0;
    std::wstring GetConditionName(OutgoingCondition condition) const { return GetOutgoingConditionName(condition); }
};
