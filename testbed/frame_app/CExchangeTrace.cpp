/*
 * Writes the exchanges a device has recorded as lines of text if a path was given, and empties the
 * device's records whether or not there is a file. Each Drain therefore adds only what has
 * gathered since the one before.
 */
#include "testbed/frame_app/CExchangeTrace.h"

#include "common/CConversions.h"
#include "platform/widgets/Text.h"
#include "testbed/positioner/CPositioner.h"

namespace testbed {
namespace {

constexpr char kColumns[] = "command request response-code response\n";

std::string Hex(const Bytes& bytes)
{
    // Hexadecimal digits and the dash are ASCII, so narrowing them character by character loses
    // nothing.
    const std::wstring digits = bytes.empty() ? L"-" : CConversions::to_hex_string(bytes);
    return {digits.begin(), digits.end()};
}

} // namespace

CExchangeTrace::CExchangeTrace(const std::filesystem::path& path)
{
    if (path.empty())
        return;
    m_file.open(path, std::ios::binary);
    if (!(m_file << kColumns).flush())
        throw std::runtime_error("Cannot write the trace file " + widgets::ToUtf8(path.wstring()) + '.');
}

void CExchangeTrace::Drain(CPositioner& device)
{
    if (m_file.is_open()) {
        for (const Exchange& exchange : device.Exchanges())
            m_file << exchange.command << ' ' << Hex(exchange.request) << ' ' << +exchange.responseCode << ' '
                   << Hex(exchange.response) << '\n';
        m_file.flush();
    }
    device.ClearRecords();
}

} // namespace testbed
