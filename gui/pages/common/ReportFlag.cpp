/*
 * Turns each table row into three report fields: a caption looked up by key and two check-box
 * marks.
 */
#include "gui/pages/common/ReportFlag.h"

#include "gui/pages/common/CFlagRows.h"
#include "gui/pages/common/CPageReport.h"

void FillReportFlags(widgets::CReport& report, const CGlobalSupport& support, std::span<const ReportFlag> flags)
{
    for (const ReportFlag& flag : flags) {
        report.SetText(flag.labelField, support.Text(flag.labelKey));
        const bool active = (support.GetBitEnumValue(flag.status) & flag.bit) != 0;
        // The test is the reverse of the one above: bit 0x04 with mask byte 0xFB gives true.
        const bool masked = (support.GetBitEnumValue(MaskOf(flag.status)) & flag.bit) == 0;
        report.SetText(flag.activeField, CPageReport::CheckBoxMarkText(active));
        report.SetText(flag.maskField, CPageReport::CheckBoxMarkText(masked));
    }
}
