// One MethodPage document: the controls that a built-in shows, their data, and the place for the user's answer.
#pragma once

#include "dtm/device_model/services/ui/CUILayoutXMLBuilder.h"

class CParameterBase;
class IVirtualMemory;

/// Controls are numbered and placed in the order in which they are added, below the caption.
class CMethodPage {
public:
    enum class Buttons { None, Ok, OkCancel };

    /// The title is a text key.
    explicit CMethodPage(const std::wstring& title);

    /// A text of several lines, which SetMessage can replace while the page is shown.
    void AddMessage(const std::wstring& text);
    /// The same, just as high as the text.
    void AddFittedMessage(const std::wstring& text);
    void SetMessage(const std::wstring& text);
    void AddPrompt(const std::wstring& text, bool fitHeight);

    /// The control that suits a device parameter, with its current value.
    void AddParameter(const CParameterBase& parameter, IVirtualMemory& memory);
    /// An entry field for a local variable, which may be null.
    void AddVariable(const std::wstring& name, const CParameterBase* variable, IVirtualMemory& memory);
    /// The answer's value is the index of the chosen option.
    void AddSelection(const std::wstring& label, const std::vector<std::wstring>& options);

    /// A page with buttons waits for its answer.
    void AddButtons(Buttons buttons);
    /// Takes the user interface's answer as the page, for SetMessage to go on with. Nothing can be added after it.
    void TakeAnswer(const std::wstring& answer);

    std::wstring GetPageXml() const { return m_document.Xml(); }

private:
    unsigned NextControlId() { return ++m_lastControlId; }
    void AddMessage(const std::wstring& text, int height);
    void AddButton(const wchar_t* tag, const wchar_t* labelKey);
    void Describe(const CParameterBase& parameter, IVirtualMemory& memory);
    void AddAnswerValue(const std::wstring& tag, const std::wstring& value);

    xml::Document m_document;
    xml::Node m_data;
    xml::Node m_response;
    CUILayoutXMLBuilder m_layout;
    unsigned m_lastControlId = 0;
};
