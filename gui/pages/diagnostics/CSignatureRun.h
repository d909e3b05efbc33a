// The positioner's own signature test, as every test page runs it: start it, watch it, read back what it recorded,
// or abort it.
//
// How a test plugs in. The positioner does the test by itself: the page chooses a slot (SignatureNumber), writes the
// test's settings together with the code that starts it (SignatureConfig), polls until the record is complete, and
// reads it back in 52 blocks of four points. A test differs from another only in its slot, its code, its settings and
// what it does with the blocks, so its page gives those as data and gets events back:
//
//     class CMyTestPage : public CDevicePage, private CSignatureRun::IEvents {
//         CSignatureRun m_run{*this, *this};
//         void StartTest() { m_run.Start({.slot = 5, .code = 1, .settings = {{Param::PARAMETER_HoldTime, 10}}}); }
//         void OnRecorded() override { m_run.ReadOut({{.slot = 5}}); }
//         void OnBlock(const SignatureDirection&, const SignatureBlock& block) override { ... into the plot ... }
//     };
//
// Each operation is a step of the page (CDevicePage::Request, Next): it sends one request and moves on when the
// positioner has answered. While a test may run, the DTM is in signature mode: if the channel is released then, the
// DTM aborts the test itself. The mode is switched on before the write that starts the test, so that not even a lost
// answer to that write leaves a test running unguarded.
#pragma once

#include "gui/pages/common/CDevicePage.h"

#include <array>

struct SignatureStart {
    std::uint8_t slot;                                    ///< SignatureNumber that the test records into
    std::uint8_t code;                                    ///< SignatureConfig that starts it
    std::vector<std::pair<ParameterId, double>> settings; ///< written with the code once the slot is taken
};

/// One direction of a record, 208 points.
struct SignatureDirection {
    std::uint8_t slot;
    int firstPoint = 0;     ///< of the whole record: 0, or 208 for the way back of a bi-directional test
    bool selectSlot = true; ///< false when the slot is chosen already
};

struct SignaturePoint {
    double command;
    double position;
    double pilotCommand;
    double pilotPosition;
    double portA;
    double portB;
    double supply;
};

/// Four points, as one read of the record brings them.
struct SignatureBlock {
    static constexpr int kPoints = 4;
    static constexpr int kLast = 51; ///< a direction is 52 blocks

    int index; ///< of the block, 0 to kLast
    std::array<SignaturePoint, kPoints> points;

    /// Of the first point within the direction.
    int FirstPoint() const { return index * kPoints; }
};

inline constexpr int kSignaturePoints = (SignatureBlock::kLast + 1) * SignatureBlock::kPoints;

namespace SignatureCode {
inline constexpr std::uint8_t kRecordComplete = 0x02; ///< the bit that the positioner sets when it is done
inline constexpr std::uint8_t kBidirectional = 0x04;
} // namespace SignatureCode

class CSignatureRun {
public:
    /// What the page hears of the run. All are called within the page's steps.
    class IEvents {
    public:
        /// The positioner has taken the slot.
        virtual void OnSlotTaken() {}
        /// The positioner has taken the settings and runs the test.
        virtual void OnTestStarted() = 0;
        virtual void OnProgress(double percent) = 0;
        /// The record is complete; the page reads it or what else it needs.
        virtual void OnRecorded() = 0;
        /// Before the first block of a direction.
        virtual void OnDirection(const SignatureDirection&) {}
        virtual void OnBlock(const SignatureDirection& direction, const SignatureBlock& block) = 0;
        /// Every direction has been read.
        virtual void OnReadOut() = 0;
        /// The read-out went on beyond a whole record without ending; the test itself is over.
        virtual void OnReadOutFailed() = 0;
        virtual void OnAborted() = 0;

    protected:
        ~IEvents() = default;
    };

    /// How many reads a direction may take: a whole record, and as much again for blocks read twice.
    static constexpr int kMaxBlockReads = 2 * (SignatureBlock::kLast + 1);

    CSignatureRun(CDevicePage& page, IEvents& events) : m_page(page), m_events(events) {}

    /// A step: writes the slot, then the settings with the start code, each put as its write is asked for, then polls
    /// until the record is complete.
    void Start(const SignatureStart& start);
    /// A step: reads the directions one after the other.
    void ReadOut(std::vector<SignatureDirection> directions);
    /// A step: writes the abort code, and ends the signature mode when the positioner has taken it.
    void Abort();
    /// A step: keeps polling. For a page that takes up a run after it has been away.
    void Poll();

    /// From the moment the test may run until it has ended or been aborted.
    bool IsTestMode() const { return m_testMode; }
    /// Ends the DTM's signature mode; a test that the positioner still runs then goes on unguarded.
    void EndTestMode();

private:
    void SetTestMode(bool on);
    void WriteSettings();
    void ReadDirection();
    void ReadBlock();
    void TakeBlock();

    CDevicePage& m_page;
    IEvents& m_events;
    std::vector<ParameterValue> m_settings; ///< with the start code, for the write that follows the slot's
    std::vector<SignatureDirection> m_directions;
    std::size_t m_direction = 0;
    int m_blockReads = 0;
    bool m_testMode = false;
};
