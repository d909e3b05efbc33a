// What every generic control shares: its identity, its page and controller, its flags, its status and its geometry.
#pragma once

#include "common/xml/Node.h"
#include "gui/framework/IApplicationView.h"
#include "gui/framework/IFdtControlFactory.h"
#include "gui/framework/IUIController.h"
#include "gui/framework/events/CControlEvent.h"
#include "gui/framework/layout/ILayoutItem.h"
#include "platform/window/CWindow.h"

#include <optional>
#include <vector>

class CUIEventBase;
class IValidator;

/// Sizes in pixels; a kind sets those that it uses.
struct ControlMetrics {
    int labelWidth = 0;
    int labelHeight = 0;
    int gapAfterLabel = 0;
    int gapAfterIcon = 0;
    int controlWidth = 0;
    int controlHeight = 0;
    int gapBeforeUnit = 0;
    int unitWidth = 0;
    int unitHeight = 0;
};

/// A VARIANT as text, converted when it holds something else.
std::wstring VariantToText(const VARIANT& value);

/// The metrics of the labelled kinds: label, status icon, main window and unit side by side.
ControlMetrics LabelledMetrics(int labelWidth, int controlWidth, int controlHeight);

class CFdtControlBase : public IFdtControl, public ILayoutItem {
public:
    CFdtControlBase(int controlId, const ControlContext& context);

    ILayoutItem& GetLayoutItem() override { return *this; }
    int GetControlId() const override { return m_controlId; }
    std::wstring GetTag() const override { return m_tag; }
    void SetViewId(ViewId view) override { m_viewId = view; }
    void Update(const xml::Node&) override {}
    StatusLevel GetStatusLevel() const override { return m_statusLevel; }

    /// The rectangle that covers all of the control's windows, in the page's client coordinates.
    SIZE GetSize() const override;
    POINT GetLocation() const override;
    /// Moves the windows together, so that they keep their places relative to each other.
    void SetLocation(int x, int y) override;

    void SetTag(const std::wstring& tag) { m_tag = tag; }
    void SetSemanticError(const std::wstring& text);
    void ClearSemanticError();
    bool HasSemanticError() const { return m_semanticError.has_value(); }
    void SetModified(bool modified) { m_modified = modified; }
    bool IsMarkedModified() const { return m_modified; }
    void SetAvailable(bool available) { m_available = available; }
    bool IsAvailable() const { return m_available; }
    bool IsEnabledFlagSet() const { return m_enabled; }
    void SetOverwriteWidth(int width) { m_metrics.controlWidth = width; }
    void SetOverwriteHeight(int height) { m_metrics.controlHeight = height; }
    const ControlMetrics& Metrics() const { return m_metrics; }
    ViewId GetViewId() const { return m_viewId; }

    /// Grows the screen rectangle to cover the window; an all-zero rectangle becomes the window's.
    static void UniteWindowRect(RECT& rect, HWND window);
    /// Moves the window by the offset, in its parent's client area.
    static void OffsetWindow(HWND window, int dx, int dy);

protected:
    /// The windows that make up the control, whether or not they exist.
    virtual std::vector<HWND> Windows() const = 0;

    IApplicationView& Page() const { return m_page; }
    IUIController& Controller() const { return m_controller; }
    const ITextResource* Texts() const { return m_texts; }
    ControlMetrics& MutableMetrics() { return m_metrics; }
    bool IsEditAllowed() const;
    void SetEnabledFlag(bool enabled) { m_enabled = enabled; }

    // Readers of a ControlData element; a missing attribute takes its default.
    void ReadModified(const xml::Node& data);
    void ReadAvailable(const xml::Node& data);
    void ReadSemanticError(const xml::Node& data);
    /// An empty text removes the window's tooltip; without the attribute it keeps the one it has.
    void ReadTooltip(const xml::Node& data, HWND window) const;
    void ReadUnit(const xml::Node& data, HWND window) const;
    /// False when the attribute is there and reads false; throws for a text that is no boolean word.
    static bool ReadEnabled(const xml::Node& data);
    std::unique_ptr<IValidator> ReadValidator(const xml::Node& data) const;

    /// The first rule that holds decides: not available, read-only, refused by the check, semantic error, modified.
    struct StatusFacts {
        bool readOnly = false;
        std::optional<std::wstring> checkError; ///< the text of the kind's own check, when it refuses the value
        bool modified = false;
    };
    /// Shows the level in the status icon and its tooltip, and tells the page when the level has changed.
    void ShowStatus(HWND icon, const StatusFacts& facts);

    /// Hands the event to the controller; a refusal becomes the control's semantic error. True when it was handled.
    bool Raise(CUIEventBase& event);
    /// The source of the events that this control raises.
    EventSource MakeSource() const;

    // The windows of the labelled kinds, each at the top of the page until the layout moves the group.
    win::CWindow CreateLabel() const;
    /// Right of the label; the icon's static takes the size of its icon.
    win::CWindow CreateStatusIcon() const;
    /// The x at which the main window starts, right of the icon.
    int MainWindowLeft() const;
    win::CWindow CreateUnit() const;

    /// Empty for a handle that names no window.
    static std::wstring ReadWindowText(HWND window);
    /// Nothing for a handle that names no window.
    static void WriteWindowText(HWND window, const std::wstring& text);
    static void DestroyIfWindow(HWND window);

private:
    int m_controlId;
    IApplicationView& m_page;
    IUIController& m_controller;
    const ITextResource* m_texts;
    ViewId m_viewId{0};
    std::wstring m_tag;
    std::optional<std::wstring> m_semanticError;
    bool m_modified = false;
    bool m_available = true;
    bool m_enabled = true;
    ControlMetrics m_metrics;
    StatusLevel m_statusLevel = StatusLevel::Normal;
};
