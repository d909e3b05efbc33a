// The start of a data set: it says which version of the format follows, and how many items.
#pragma once

#include <cstdint>

class CStreamWrapper;

class CStorageHeader {
public:
    /// Each version is named after what it added.
    enum Version : std::uint32_t {
        WithoutHeader = 0,
        WithHeader = 1,
        WithDataSetState = 2,
        WithModifiedFlag = 3,
        WithRepository = 4,
        Current = WithRepository,
    };

    void Write(CStreamWrapper& stream);
    /// Leaves a stream that has no header where it was.
    void Read(CStreamWrapper& stream);

    std::uint32_t GetVersion() const { return m_version; }
    std::uint32_t GetItemCount() const { return m_itemCount; }
    void SetItemCount(std::uint32_t count) { m_itemCount = count; }

private:
    std::uint32_t m_version = Current;
    std::uint32_t m_itemCount = 0;
};
