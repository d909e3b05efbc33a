// A health page that shows flags of the status block, with their masks, which the user writes with Apply.
#pragma once

#include "gui/pages/common/CFlagRows.h"

class CFlagPage : public CDevicePage {
public:
    CFlagPage(CGlobalSupport& support, int dialogId, const wchar_t* titleKey, std::span<const Flag> flags);

protected:
    void OnInitDialog() override;

    /// The first read; its answer is shown by OnFirstRead, and the masks follow.
    virtual DeviceRequest FirstRead() const { return ReadEndOfBatchParameter(); }
    virtual void OnFirstRead() {}

    /// A step: reads the status block, shows the flags and runs `then`.
    void ReadFlags(Step then = {});

    CFlagRows m_rows;

private:
    void Open() final;
    void ReadMasks();
    void ApplyMasks();
    void ShowMasks();

    std::span<const Flag> m_flags;
};
