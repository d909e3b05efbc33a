// The page driver with what the tests of the alarm pages add to it.
#pragma once

#include "tests/support/pages/CPageDriver.h"

#include <commctrl.h>

namespace test {

struct BoxCaption {
    std::wstring text;
    bool fits = false; ///< beside the box, within the item
};

inline void PrintTo(const BoxCaption& caption, std::ostream* out)
{
    *out << testing::PrintToString(caption.text) << (caption.fits ? "" : " (clipped)");
}

class CAlarmPagesDriver : public CPageDriver {
public:
    static constexpr unsigned kReadStatusBlock = 174;

    /// As a frame does that lets the DTM open dialogs of its own.
    void AllowPrinting()
    {
        Frame().Ask(&IDtm::PrivateDialogEnabled, VARIANT_BOOL(VARIANT_TRUE));
        AwaitDtm();
    }

    /// Ticks until the page has read the status block anew.
    void Poll()
    {
        Device().ClearRecords();
        TickUntil([&] { return Sent(kReadStatusBlock); }, 3);
    }

    bool Sent(unsigned command)
    {
        return std::ranges::any_of(
            Device().Exchanges(), [command](const testbed::Exchange& exchange) { return exchange.command == command; });
    }

    /// The value of the last write of the parameter.
    double Written(ParameterId id)
    {
        const auto& writes = Device().Writes();
        const auto write = std::ranges::find(writes.rbegin(), writes.rend(), id, &testbed::VariableWrite::id);
        if (write == writes.rend())
            throw std::runtime_error("Parameter " + std::to_string(id) + " was not written");
        return write->value;
    }

    /// The captions of the page's check boxes that mask a flag, each measured in its own font.
    std::vector<BoxCaption> MaskBoxCaptions() const
    {
        constexpr int kGapAfterBox = 4;
        const int boxWidth = ::GetSystemMetrics(SM_CXMENUCHECK) + kGapAfterBox;
        std::vector<BoxCaption> captions;
        for (HWND child = ::GetWindow(Page().Handle(), GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            const win::CWindow item(child);
            const DWORD kind = item.Style() & BS_TYPEMASK;
            if (item.ClassName() != WC_BUTTONW || (kind != BS_AUTOCHECKBOX && kind != BS_AUTO3STATE))
                continue;
            const std::wstring text = item.Text();
            const HDC dc = ::GetDC(child);
            const HGDIOBJ font = ::SelectObject(dc, item.GetFont());
            SIZE size{};
            ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
            ::SelectObject(dc, font);
            ::ReleaseDC(child, dc);
            captions.push_back({text, boxWidth + size.cx <= item.ClientRect().right});
        }
        return captions;
    }

    std::map<std::wstring, std::wstring> PrintedFields()
    {
        const auto printed = Printed();
        if (printed.size() != 1)
            throw std::runtime_error(std::to_string(printed.size()) + " reports printed");
        return printed[0].fields;
    }
};

} // namespace test
