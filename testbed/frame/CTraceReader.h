// Reads what the DTM writes to its trace file from now on: FDT reports a failure as FALSE, and only the trace says why.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testbed {

struct TraceEntry {
    int level = 0;
    // Context, location, message and details, as they stand in the file.
    std::string text;
};

class CTraceReader {
public:
    // The DTM's module has to be loaded: the file lies beside it.
    CTraceReader();

    // Forgets what was written so far.
    void Skip();

    std::vector<TraceEntry> Entries() const;
    std::vector<std::string> Errors() const;
    bool HasError(const std::string& part) const;
    bool Has(const std::string& part) const;

private:
    std::wstring m_path;
    std::uintmax_t m_start = 0;
};

} // namespace testbed
