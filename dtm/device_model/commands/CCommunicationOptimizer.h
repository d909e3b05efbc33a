// The set of parameters whose values are on their way.
#pragma once

#include "dtm/device_model/commands/ICommunicationOptimizer.h"
#include "dtm/runtime/CCriticalSection.h"

#include <set>
#include <vector>

class CCommandAssembler;
class CCommandSelector;

/// The frame's thread marks while the worker unmarks, so the set has a lock.
class CCommunicationOptimizer : public ICommunicationOptimizer {
public:
    CCommunicationOptimizer(const CCommandSelector& selector, const CCommandAssembler& assembler);

    void Remove(ParameterId id) override;
    void Add(ParameterId id) override;
    bool MarkCommandOf(ParameterId id) override;
    void Clear() override;
    void UnmarkCommandOf(ParameterId id) override;
    bool IsMarked(ParameterId id) const;

private:
    std::vector<ParameterId> DeliveredWith(ParameterId id) const;

    const CCommandSelector& m_selector;
    const CCommandAssembler& m_assembler;
    Threading::CCriticalSection m_lock;
    std::set<ParameterId> m_marked;
};
