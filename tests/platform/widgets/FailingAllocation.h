// Makes one allocation of this thread fail, to show what the exception leaves behind. The test program's operator
// new is this file's, and does as the library's while no failure is asked for.
#pragma once

namespace test {

class CFailingAllocation {
public:
    /// The allocation on this thread that comes after so many others fails with std::bad_alloc.
    explicit CFailingAllocation(long succeeding);
    /// Allocations succeed again.
    ~CFailingAllocation();
    CFailingAllocation(const CFailingAllocation&) = delete;
    CFailingAllocation& operator=(const CFailingAllocation&) = delete;

    bool Failed() const;
};

} // namespace test
