// A function that is always visible, and enabled in the operation phases it names or, without any, in all.
#pragma once

#include "dtm/documents/IFunction.h"

#include <vector>

class CFunctionBase : public IFunction {
public:
    explicit CFunctionBase(int id, std::vector<OperationPhase> phases = {});

    int GetId() const override { return m_id; }
    bool IsEnabled(OperationPhase phase) const override;
    bool IsVisible(OperationPhase) const override { return true; }
    bool IsChecked(OperationPhase) const override { return false; }

private:
    int m_id;
    std::vector<OperationPhase> m_phases;
};
