// Rows of a page's entries and the buttons that write or start with what they hold, worked as a user works them: typed
// into with the keyboard focus, and left by a click on the button, by Tab, by a click elsewhere and by Enter.
#pragma once

#include "tests/support/pages/CPageDriver.h"

#include <functional>
#include <string>
#include <vector>

namespace test {

struct ShownText {
    int item;
    const wchar_t* text;
};

struct WrittenValue {
    ParameterId parameter;
    double value;
};

/// A number typed into the entry: what the page shows once the entry is left, and what the button then writes.
struct TypedCase {
    const wchar_t* typed;
    std::vector<ShownText> shown;
    std::vector<WrittenValue> written;
    /// Leaving the entry has taken the button away (greyed it): a click on it does nothing.
    bool takesTheButtonAway = false;
};

/// An entry of a page, and a button of the page that writes or starts with what the entry holds.
struct EntryRow {
    const char* name;
    ViewId view;
    /// Puts the positioner where the entry can be used, before the page is shown and again before each case.
    std::function<void(CPageDriver&)> prepare;
    int entry;
    int button;
    /// Pressed before each case, so that the page shows what the positioner holds; 0 for a page without one.
    int retrieve;
    /// The numbers that the entry takes, as a refusal names them; an empty highest for an entry without upper bound.
    const wchar_t* lowest;
    const wchar_t* highest;
    /// A number beyond the limits, one that moves a neighbour by the page's rule, and others that matter.
    std::vector<TypedCase> numbers;
    /// The prefix of the keys of the texts that the button refuses with.
    const wchar_t* refusal = L"ENTRY";
    /// The button turns the entry's text into capitals before it judges it.
    bool capitals = false;
    /// The entry masks what it holds, and a refusal does not show it either.
    bool masked = false;
    /// The questions that the button asks before it goes, which beforeButton answers.
    std::size_t asks = 0;
    /// Runs before the entry is typed into, as a file dialog's answer for the button.
    std::function<void(CPageDriver&)> beforeButton;
    /// Lets the page act on the click; by default until it is idle and the DTM has done all that is queued.
    std::function<void(CPageDriver&)> settle;
    /// What the button did, where that is more than the positioner's writes: for the case typed, or for none when it
    /// refused. It may also end what the button started.
    std::function<void(CPageDriver&, const TypedCase*)> expectDone;
};

/// Types an empty text, letters and each of the row's numbers into the entry, leaves it in each of the four ways, and
/// checks what the page shows, what the button writes, and what it says.
void WorkEntry(CPageDriver& driver, const EntryRow& row);

} // namespace test
