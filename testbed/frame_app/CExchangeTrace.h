// Takes the records off the simulated positioner, and writes its exchanges to a file if one is named.
#pragma once

#include <filesystem>
#include <fstream>

namespace testbed {

class CPositioner;

/// A line an exchange: command number, request, response code, response. Bytes are in hexadecimal, and "-" when there
/// are none.
class CExchangeTrace {
public:
    /// Throws when the file cannot be written.
    explicit CExchangeTrace(const std::filesystem::path& path);

    void Drain(CPositioner& device);

private:
    std::ofstream m_file;
};

} // namespace testbed
