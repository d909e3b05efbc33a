// Manages a memory's before image: the second buffer that collects the user's changes beside the live values.
#pragma once

class CBinaryBuffer;

// The live buffer holds the committed values, and the before image the same with the edits that wait for their commit:
// a parameter whose bytes differ between the two has an edit waiting. Every operation takes the registry's lock itself;
// hold it around several that belong together.
class IParameterBufferAdministration {
public:
    virtual ~IParameterBufferAdministration() = default;

    // The before image becomes a copy of the live buffer.
    virtual void CreateBeforeImage() = 0;
    // These two do nothing and answer false while there is no before image: the first drops the edits that wait, the
    // second commits them.
    virtual bool RefreshBeforeImage() = 0;
    virtual bool CopyBeforeImageToLive() = 0;
    // The live buffer takes these values whole, and each edit that waits stays over them in the before image: what
    // replaces the committed values (a data set loaded, an upload put back) is no commit of the user's edits, nor their
    // end.
    virtual void SetLiveValues(const CBinaryBuffer& values) = 0;

    // Without a before image a memory is neither equal to it nor modified.
    virtual bool IsEqualToBeforeImage() const = 0;
    virtual bool IsModified() const = 0;
    bool IsUnchanged() const { return IsEqualToBeforeImage(); }
};
