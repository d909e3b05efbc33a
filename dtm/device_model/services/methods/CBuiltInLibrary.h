// The functions through which a device method talks to the user.
#pragma once

#include "common/ParameterId.h"
#include "dtm/device_model/services/methods/CMethodPage.h"

#include <optional>
#include <span>

class CMethodEnvironment;
class ILocalVariableAccess;
struct CBuiltInMasks;

/// The functions run on the method's thread. Those whose page has buttons wait for the answer, and throw
/// cancel_exception when the user cancels. Messages may refer to variables: see CBuiltInEmbedVarBase.
class CBuiltInLibrary {
public:
    using Identifiers = std::span<const ParameterId>;

    enum class ValueResult { Stored = 0, NotStored = 3 };

    CBuiltInLibrary(std::wstring title, CMethodEnvironment& environment);
    virtual ~CBuiltInLibrary() = default;

    /// With OK and Cancel.
    void Acknowledge(const std::wstring& message, Identifiers identifiers = {});
    /// With OK alone.
    void PutMessage(const std::wstring& message, Identifiers identifiers = {});
    /// Shows the message as it stands and goes on.
    void Info(const std::wstring& message);

    /// Counts down on the page, or on an answer that comes meanwhile. A cancel does not end it, but the next page
    /// that waits.
    void Delay(unsigned seconds, const std::wstring& message, Identifiers identifiers = {});
    /// Shows the time once.
    void DelayTime(unsigned seconds);

    /// Changes the parameter in the model only.
    ValueResult GetDevVarValue(const std::wstring& prompt, Identifiers identifiers, CParameterBase& parameter);
    /// The same without a prompt.
    ValueResult GetParameterValue(CParameterBase& parameter);
    ValueResult GetLocalVarValue(const std::wstring& prompt, Identifiers identifiers, const std::wstring& name);
    /// The options are separated by semicolons. Answers the index of the chosen one, not counting empty ones.
    unsigned SelectFromList(const std::wstring& prompt, Identifiers identifiers, const std::wstring& options);

    /// Both cut the text to fit, and answer whether the language file has the key.
    static bool GetDictionaryString(const std::wstring& key, std::wstring& text, std::size_t maxLength);
    /// In the ANSI code page, with a terminating zero.
    static bool GetDictionaryString(const std::wstring& key, std::span<char> buffer);

    // For the method that owns the library; null between its runs.
    void SetLocalVariableAccess(ILocalVariableAccess* locals) { m_locals = locals; }
    void SetMasks(const CBuiltInMasks* masks) { m_masks = masks; }

    // From the user interface's thread. An answer that neither a page nor a delay takes is dropped; one that is not
    // XML throws.
    void Response(const std::wstring& answer);
    void Cancel();
    void ClearCancel();

protected:
    CMethodEnvironment& GetEnvironment() const { return m_environment; }
    /// The method's masks, or the default ones outside a run.
    CBuiltInMasks GetMasks() const;
    void ShowMessage(const std::wstring& text, CMethodPage::Buttons buttons);

private:
    std::wstring Expand(const std::wstring& text, Identifiers identifiers) const;
    void Show(const CMethodPage& page);
    /// Adds the buttons, shows the page and answers the value that the user left on it.
    std::wstring Ask(CMethodPage& page, CMethodPage::Buttons buttons = CMethodPage::Buttons::OkCancel);
    std::optional<std::wstring> StopWaiting();
    /// The answer that has come since, if any; after the last call, answers are dropped again.
    std::optional<std::wstring> FetchAnswer(bool goOnTaking = true);
    ValueResult AskValue(CMethodPage& page, CParameterBase* variable);

    std::wstring m_title;
    CMethodEnvironment& m_environment;
    ILocalVariableAccess* m_locals = nullptr;
    const CBuiltInMasks* m_masks = nullptr;

    // Under the environment's lock. Answers are taken while a page waits or a delay runs.
    bool m_takesAnswers = false;
    bool m_cancelled = false;
    std::optional<std::wstring> m_answer;
};
