// Manages a memory's before image: the second buffer that collects the user's changes beside the live values.
#pragma once

#include <cstddef>

class CBinaryBuffer;

// The live buffer holds the committed values, and the before image the same with the edits that wait for their commit.
// Which values hold an edit is recorded as each is made, not told by comparing the two buffers: an edit may equal the
// committed value, or come to equal it when the committed value changes beneath it, and it still waits. Every operation
// takes the registry's lock itself; hold it around several that belong together.
class IParameterBufferAdministration {
public:
    virtual ~IParameterBufferAdministration() = default;

    // The before image becomes a copy of the live buffer, and no edit waits.
    virtual void CreateBeforeImage() = 0;
    // These two do nothing and answer false while there is no before image: the first drops the edits that wait, the
    // second commits them.
    virtual bool RefreshBeforeImage() = 0;
    virtual bool CopyBeforeImageToLive() = 0;
    // The live buffer takes these values whole, and each edit that waits stays over them in the before image: what
    // replaces the committed values (a data set loaded, an upload put back) is no commit of the user's edits, nor their
    // end.
    virtual void SetLiveValues(const CBinaryBuffer& values) = 0;
    // While something that replaces the committed values may yet put these back (an upload under way), a value typed
    // back ends its edit only where it equals these too: the committed values are not sure until it ends.
    virtual void HoldValuesToPutBack(const CBinaryBuffer& values) = 0;
    virtual void ReleaseValuesToPutBack() = 0;
    // None while nothing is held; good only while the lock is held.
    virtual const CBinaryBuffer* GetValuesToPutBack() const = 0;

    // The value in the slot at this offset, of this size, now holds an edit; without a before image nothing is
    // recorded, since every change is then a committed one.
    virtual void MarkEdited(std::size_t offset, std::size_t size) = 0;
    // The edit of that value is committed or dropped, and the value follows the committed one again.
    virtual void ForgetEdit(std::size_t offset) = 0;
    virtual bool IsEdited(std::size_t offset) const = 0;

    // Without a before image a memory is neither equal to it nor modified; with one, it is modified while an edit
    // waits, whatever the edit's value.
    virtual bool IsEqualToBeforeImage() const = 0;
    virtual bool IsModified() const = 0;
    bool IsUnchanged() const { return IsEqualToBeforeImage(); }
};
