#include "gui/pages/diagnostics/CSignatureRun.h"

#include "common/OwedWriteKind.h"

namespace {

constexpr int kValuesPerPoint = 7;

} // namespace

void CSignatureRun::SetTestMode(bool on)
{
    if (std::exchange(m_testMode, on) != on || on)
        m_page.Support().SendModeCommand(OwedWriteKind::Id::Signature, on);
}

void CSignatureRun::EndTestMode()
{
    if (m_testMode)
        SetTestMode(false);
}

// Choosing a slot loads its settings in the positioner, so the slot goes in a write of its own and the settings after
// it. Each value is put only as the write that carries it is asked for: put any sooner, it would wait in the model,
// where a read or another window's Retrieve takes it and every window shows what the positioner does not hold. The read
// index is no part of the start; each direction of the read-out writes it.
void CSignatureRun::Start(const SignatureStart& start)
{
    m_settings.clear();
    for (const auto& [id, value] : start.settings)
        m_settings.push_back({id, CDevicePage::NumberText(value)});
    m_settings.push_back({Param::SignatureConfig, std::to_wstring(start.code)});
    m_page.Send(m_page.PutAndWrite({{Param::SignatureNumber, std::to_wstring(start.slot)}}), [this] {
        m_events.OnSlotTaken();
        m_page.Next([this] { WriteSettings(); });
    });
}

// A setting that the DTM refuses ends the step here, before the mode is on and before the code goes.
void CSignatureRun::WriteSettings()
{
    const DeviceRequest write = m_page.PutAndWrite(m_settings);
    SetTestMode(true);
    m_page.Send(write, [this] {
        m_events.OnTestStarted();
        m_page.Next([this] { Poll(); });
    });
}

void CSignatureRun::Poll()
{
    m_page.Send(ReadList({Param::SignatureConfig, Param::SignaturePctComplete}), [this] {
        m_events.OnProgress(m_page.Support().GetDoubleValue(Param::SignaturePctComplete));
        if (m_page.Support().GetBitEnumValue(Param::SignatureConfig) & SignatureCode::kRecordComplete)
            m_events.OnRecorded();
        else
            m_page.Next([this] { Poll(); });
    });
}

void CSignatureRun::ReadOut(std::vector<SignatureDirection> directions)
{
    m_directions = std::move(directions);
    m_direction = 0;
    ReadDirection();
}

void CSignatureRun::ReadDirection()
{
    const SignatureDirection& direction = m_directions.at(m_direction);
    m_blockReads = 0;
    std::vector<ParameterValue> values{{Param::SignatureReadIndex, L"0"}};
    if (direction.selectSlot)
        values.insert(values.begin(), {Param::SignatureNumber, std::to_wstring(direction.slot)});
    // The answer ends with the read index, so that it cannot be taken for the first block's.
    m_page.Send(m_page.PutAndWrite(values), [this] {
        m_events.OnDirection(m_directions.at(m_direction));
        m_page.Next([this] { ReadBlock(); });
    });
}

void CSignatureRun::ReadBlock()
{
    if (++m_blockReads > kMaxBlockReads) {
        EndTestMode();
        return m_events.OnReadOutFailed();
    }
    m_page.Send(ReadOne(Param::SIGCMD), [this] { TakeBlock(); });
}

void CSignatureRun::TakeBlock()
{
    const CGlobalSupport& support = m_page.Support();
    const int index = support.GetUInt8Value(Param::SignatureReadIndex);
    if (index > SignatureBlock::kLast)
        return m_page.Next([this] { ReadBlock(); });

    SignatureBlock block{.index = index, .points = {}};
    for (int j = 0; j < SignatureBlock::kPoints; ++j) {
        const auto value = [&](int k) { return support.GetDoubleValue(Param::SIGCMD + kValuesPerPoint * j + k); };
        block.points[j] = {value(0), value(1), value(2), value(3), value(4), value(5), value(6)};
    }
    m_events.OnBlock(m_directions.at(m_direction), block);
    if (index < SignatureBlock::kLast)
        return m_page.Next([this] { ReadBlock(); });
    if (++m_direction < m_directions.size())
        return m_page.Next([this] { ReadDirection(); });
    EndTestMode();
    m_events.OnReadOut();
}

void CSignatureRun::Abort()
{
    // The mode stays on until the positioner has taken the abort: a release in between still stops the test.
    m_page.Send(m_page.PutBack({OwedWriteKind::Id::Signature}), [this] {
        EndTestMode();
        m_events.OnAborted();
    });
}
