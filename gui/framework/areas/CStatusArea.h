// The status bar's window, which follows the DTM's information documents.
#pragma once

#include "common/xml/Document.h"
#include "gui/framework/ITextResource.h"
#include "gui/framework/ResourceIcons.h"
#include "gui/framework/areas/IStatusArea.h"
#include "platform/window/CWindowBase.h"

#include <optional>

class CStatusArea : public win::CWindowBase, public IStatusArea {
public:
    enum Pane { kConnection, kCommunicating, kLock, kDataSet, kDeviceStatus = 6, kMessage = 8 };

    /// What a pane shows: the text stands in a wide pane, and is the tooltip of a narrow one.
    struct Display {
        IconId icon = IconId::None;
        std::optional<TextId> text{};
    };

    explicit CStatusArea(const ITextResource& texts) : m_texts(texts) {}

    void Create(HWND parent);
    int GetHeight() const { return m_height; }

    /// Take the words of the DTM's information document.
    void SetConnectionStateText(const std::wstring& state);
    void SetDataSetStateText(const std::wstring& state);

    void SetStatusText(const std::wstring& text) override;
    void SetConnectionState(ConnectionState state) override;
    void SetDataSetState(DataSetState state) override;
    void SetLockState(LockState state) override;
    void SetDeviceStatus(DeviceStatus status) override;
    void SetCommunicating(bool communicating) override;
    /// What a DtmInfo element says of the connection, the data set and the communication.
    void ShowDtmInfo(const xml::Document& info);

private:
    void Present(Pane pane, const Display& display) const;

    const ITextResource& m_texts;
    int m_height = 0;
    std::wstring m_message; ///< of the pane that the page fills
};
