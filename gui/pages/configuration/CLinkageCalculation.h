// The characterization curve that makes up for the non-linear travel of a feedback arm on a sliding stem valve.
#pragma once

#include <array>
#include <optional>

/// Each status but Ok has a text key of the same name on the custom characterization page.
enum class LinkageStatus {
    Ok,
    ShortStroke,      ///< a curve, but the stroke is so short beside the arm that it hardly needs one
    StrokeTooLong,    ///< no curve: the arm cannot follow the stroke
    OutOfReachBelow,  ///< no curve: parallel too near the 0 % end for the arm to reach 100 %
    OutOfReachAbove,  ///< no curve: parallel too near the 100 % end
    ImpossibleInputs, ///< no curve: a length of 0 or less, or a parallel position outside 0 to 100 %
};

class CLinkageCalculation {
public:
    static constexpr int kPoints = 21;
    /// For the inputs 0, 5, ... 100 %.
    using Curve = std::array<double, kPoints>;

    struct Result {
        LinkageStatus status;
        std::optional<Curve> outputs; ///< for Ok and ShortStroke only; rising from exactly 0 to exactly 100 %
        double angleAt100 = 0;        ///< of the arm, in degrees from the parallel position
        double angleAt0 = 0;          ///< not positive
    };

    /// The parallel position in percent of the stroke, the arm length and the stroke length, both in one unit.
    static Result Calculate(double parallelPercent, double armLength, double strokeLength);

    // The degree conversions of the positioner's own setup tools, whose curves these must equal.
    static double ToRadians(double degrees);
    static double ToDegrees(double radians);
};

const wchar_t* TextKeyOf(LinkageStatus status);
