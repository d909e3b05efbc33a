// The base of every page: its texts, its timer, and its dealings with the user through the frame.
#pragma once

#include "gui/framework/CApplicationViewBase.h"
#include "gui/pages/common/CGlobalSupport.h"
#include "platform/window/FileDialog.h"

#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <string_view>
#include <vector>

class CPage : public CApplicationViewBase {
public:
    using Callback = std::function<void()>;

    /// The dialog is the page's template (see Page.rc2). The title is shown in the status bar while the page is active.
    CPage(CGlobalSupport& support, int dialogId, const wchar_t* titleKey = L"");

    void OnActivate() override;
    void OnDeactivate() override;
    void OnDialogResult(NotificationId id, const std::wstring& text) override;
    void OnEditModelChanged(const std::wstring& item) override;

    CGlobalSupport& Support() const { return m_support; }
    std::wstring Text(const std::wstring& key) const { return m_support.Text(key); }

    // Items

    void SetItemTextAndTip(int id, const std::wstring& captionKey, const std::wstring& tipKey);
    void SetItemTip(int id, const std::wstring& tipKey);
    /// Shows the text of the key.
    void SetStaticText(int id, const std::wstring& key) const { Item(id).SetText(Text(key)); }
    void ShowNumber(int id, double value, int decimals) const;
    /// Empties the item's text.
    static void Blank(const win::CWindow& item);
    void EnableItems(std::initializer_list<int> ids, bool enable) const;
    void SetProgressRange(int id, int low, int high) const;
    void SetProgressPos(int id, int position) const;

    // The user. Texts are shown as they are; the frame's answer comes later, and only to the page that asked.

    void Ask(const std::wstring& question, Callback onYes, Callback onNo = {});
    void Confirm(const std::wstring& message, Callback onClosed = {});
    void ShowError(const std::wstring& message, Callback onClosed = {});
    void Inform(const std::wstring& message) const;

    /// Whether the frame lets the control open dialogs of its own or print; tells the user when it does not.
    bool MayOpenDialogs() const;
    /// Nothing when the user cancels or the frame allows no dialogs.
    std::optional<std::wstring> AskFileToOpen(const win::FileDialogOptions& options) const;
    /// The proposed name loses the characters that a file name cannot hold.
    std::optional<std::wstring> AskFileToSave(win::FileDialogOptions options) const;

    /// Goes to another page, as a click in the navigation tree would; false when the tree does not hold it.
    bool ShowView(ViewId view) const;
    /// The tree holds the view, so that ShowView would go there.
    bool CanShowView(ViewId view) const;
    /// Keeps the user on this page by hiding the tree and the toolbar; they return at the latest when it is left.
    void HidePanes(bool hide);

    /// Runs `refresh` for `owner` whenever the model's value of one of the parameters changes while the page is shown,
    /// and once as the page is shown again, until the owner follows others or Unfollow: a field that shows the model's
    /// value (CModelField) then also shows what another window puts there and what a refused write puts back.
    void Follow(const void* owner, std::vector<ParameterId> ids, Callback refresh);
    void Unfollow(const void* owner) { m_followers.erase(owner); }

    /// In dialog units: where the content of every page ends on the right, that of the widest pages (Page.rc2).
    static constexpr int kContentRight = 552;

protected:
    /// The timer that deactivation stops.
    static constexpr UINT_PTR kTickTimer = 1;

    void OnWindowCreated() override;
    std::wstring ItemCaption(const wchar_t* text) const override;
    int DialogWidth(int templateWidth) const override;
    void PlaceItems(HWND dialog, std::span<win::ItemPlace> places, LONG templateWidth) const override;
    win::Result OnMessage(const win::Message& message) override;

    /// A page that is freed when the user leaves it starts afresh on the next visit.
    virtual bool IsFreedWhenLeft() const { return true; }
    /// The PageState flags, for a container that runs unattended.
    virtual unsigned QueryState() const;
    /// Called before a question of Ask is shown, and again before its answer is acted on.
    virtual void OnQuestion(bool /*open*/) {}

    /// Puts the page's title into the status bar, followed by the addition when there is one.
    void ShowTitle(const std::wstring& addition = {}) const;

    /// Shows one of the DTM's dialogs and waits for the notification that carries its answer.
    void OpenDialog(const wchar_t* itemName, const std::wstring& text, NotificationId answeredBy,
                    std::function<void(DialogAnswer)> onAnswer);

private:
    struct OpenQuestion {
        NotificationId answeredBy;
        std::function<void(DialogAnswer)> onAnswer;
    };

    /// The text that a template's "CAPTION_KEY|TOOLTIP_KEY" or "=text" shows.
    std::wstring Caption(const std::wstring& keys) const;
    void TranslateItem(win::CWindow item);
    /// The tooltip that a template's "CAPTION_KEY|TOOLTIP_KEY" gives an item.
    void SetTipOf(HWND item, std::wstring_view keys);
    void CreateExplanationHeadings();

    CGlobalSupport& m_support;
    const wchar_t* m_titleKey;
    std::deque<OpenQuestion> m_openQuestions;
    struct Follower {
        std::vector<ParameterId> ids;
        Callback refresh;
    };

    /// Runs the refreshes of the followers of the parameter that the item names, or of all of them.
    void RunFollowers(const std::wstring* changed);

    std::map<const void*, Follower> m_followers;
    bool m_panesHidden = false;
};
