// How a device is addressed on its bus: the BusInformation element of a parameter document.
#pragma once

#include "common/xml/Node.h"
#include "dtm/runtime/IPersistence.h"

#include <memory>

// Bus categories, which are also the identifiers of their protocols.
inline constexpr wchar_t kHartBusCategory[] = L"036D1498-387B-11D4-86E1-00E0987270B9";
inline constexpr wchar_t kMasterSlaveBusCategory[] = L"036D1499-387B-11D4-86E1-00E0987270B9";

class CBusInformation : public IPersistence {
public:
    // Parses, and counts as unchanged afterwards.
    void LoadFromXML(const std::wstring& text) override;
    std::wstring WriteToXML() const override { return ToXMLText(); }
    bool IsDirty() const override { return m_modified; }
    void ClearDirty() override { m_modified = false; }

    // Reads the BusInformation element of any document; without one, the values become empty. A text that is refused
    // changes nothing.
    virtual void Parse(const std::wstring& text) = 0;
    virtual std::wstring ToXMLText() const = 0;
    // Whether both address the same device; access rights do not count.
    virtual bool IsEqual(const CBusInformation* other) const = 0;
    virtual std::unique_ptr<CBusInformation> Clone() const = 0;
    // The element, not attached anywhere.
    xml::Node GetNode() const;

protected:
    struct Access {
        std::wstring read;
        std::wstring write;
    };

    static Access ReadAccess(const xml::Node& address);
    // " name='value'", escaped.
    static std::wstring AttributeText(std::wstring_view name, std::wstring_view value);
    // The whole element around one address element, given as its name and its attribute texts.
    static std::wstring BuildXMLText(const std::wstring& address, const Access& access);

    void SetModified() { m_modified = true; }

private:
    bool m_modified = true;
};
