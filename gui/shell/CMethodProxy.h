// The control's side of a device method: it shows the method's pages and sends the user's answers back.
#pragma once

#include "common/NotificationId.h"
#include "common/ViewId.h"
#include "common/xml/Document.h"
#include "idl/Interfaces.h"

class CUIEventBase;
class IUIController;

class CMethodProxy {
public:
    void Init(IUIController& controller, com::Ptr<IDTMParameterAccess> access);

    /// A method has been started: from here on its pages are shown, and afterwards the present view again.
    void Open();
    bool IsOpen() const { return m_open; }
    /// Cancels the running method.
    void Close();

    /// Takes the notifications that carry a method's page and its end.
    void OnCommand(NotificationId id, const std::wstring& text);
    bool ShowMethodPage(const std::wstring& text);

    /// True when the event is an answer on the method's page, and has been taken.
    bool ReadAnswer(CUIEventBase& event);

private:
    bool TakeAnswer(CUIEventBase& event);
    void SetValueByTag(const std::wstring& tag, const std::wstring& value) const;

    IUIController* m_controller = nullptr;
    com::Ptr<IDTMParameterAccess> m_access;
    xml::Document m_page;
    ViewId m_savedView = ViewId::None;
    bool m_savedPaneHidden = false;
    bool m_open = false;
};
