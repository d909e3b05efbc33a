// Calibrates the analog command input: takes the converter's count at the 0 % and the 100 % signal and checks them.
#pragma once

#include "testbed/positioner/CBehaviour.h"

namespace testbed {

/// Driven by CmdConfig: 1 starts (out of service), 5 takes the zero, 9 the span, 0 ends. A count outside the
/// converter's range, or a span that is too small, sets its flag in CalErrStatus2, and the run then ends with the
/// counts it had before; so does a run that ends before its span is taken.
class CCommandCalibration : public CBehaviour {
public:
    static constexpr int kOutOfService = 0x01;
    static constexpr int kTakeZero = 0x04;
    static constexpr int kTakeSpan = 0x08;

    static constexpr unsigned kRangeSmall = 0x02; // of CalErrStatus2
    static constexpr unsigned kBelowRange = 0x04;
    static constexpr unsigned kAboveRange = 0x08;

    using CBehaviour::CBehaviour;

    void OnWrite(ParameterId id) override;

private:
    struct Counts {
        int at4mA;
        int atZero;
        int atSpan;
    };

    void Begin();
    void TakeZero(int count);
    void TakeSpan(int count);
    void End();
    void Check(int count);

    bool m_running = false;
    bool m_spanTaken = false;
    Counts m_before{};
};

} // namespace testbed
