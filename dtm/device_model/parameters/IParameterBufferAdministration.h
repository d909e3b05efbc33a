// Manages a memory's before image: the second buffer that collects the user's changes beside the live values.
#pragma once

class CBinaryBuffer;

// Every operation takes the registry's lock itself; hold it around several that belong together.
class IParameterBufferAdministration {
public:
    virtual ~IParameterBufferAdministration() = default;

    // The before image becomes a copy of the live buffer.
    virtual void CreateBeforeImage() = 0;
    // These two do nothing and answer false while there is no before image.
    virtual bool RefreshBeforeImage() = 0;
    virtual bool CopyBeforeImageToLive() = 0;
    // These two throw std::logic_error while there is none.
    virtual void CopyBeforeImageTo(CBinaryBuffer& buffer) const = 0;
    virtual void SetBeforeImageFrom(const CBinaryBuffer& buffer) = 0;

    // Without a before image a memory is neither equal to it nor modified.
    virtual bool IsEqualToBeforeImage() const = 0;
    virtual bool IsModified() const = 0;
    bool IsUnchanged() const { return IsEqualToBeforeImage(); }
};
