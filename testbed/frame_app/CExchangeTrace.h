// Takes the records off the simulated positioner, and writes its exchanges to a file if one is named.
#pragma once

#include <filesystem>
#include <fstream>

namespace testbed {

class CPositioner;

/// A line an exchange, below a line that names the columns: command number, request, response code, response. The
/// command number and the response code are decimal; the request and the response are their bytes in hexadecimal, or
/// "-" when there are none.
class CExchangeTrace {
public:
    /// Throws when the file cannot be written.
    explicit CExchangeTrace(const std::filesystem::path& path);

    void Drain(CPositioner& device);

private:
    std::ofstream m_file;
};

} // namespace testbed
