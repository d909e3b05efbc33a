// How a control stands; a page has the highest level of its controls.
#pragma once

enum class StatusLevel { Normal, Modified, Invalid, ReadOnly, NotAvailable };
