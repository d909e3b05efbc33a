// The failure of a widget operation: an unknown name, an index out of range, a file that cannot be read or written.
#pragma once

#include <stdexcept>
#include <string>

namespace widgets {

class CWidgetError : public std::runtime_error {
public:
    explicit CWidgetError(const std::wstring& text);
    std::wstring GetText() const;
};

} // namespace widgets
