#pragma once

#include "resources/window_template.hpp"

namespace sortiecraft::contract {

// The suite's own windows, so that it pins the platform's rules without depending on the
// product's templates. The ids are the suite's; they mean nothing to the product.
inline constexpr int FORM_TEMPLATE = 9001;   // top-level, hidden at start
inline constexpr int PAGE_TEMPLATE = 9002;   // a child page, visible at start, hosted by IDC_TABS
inline constexpr int CANVAS_TEMPLATE = 9003; // top-level, hidden at start

// Controls of the form.
inline constexpr int IDC_LIMITED_EDIT = 101;
inline constexpr int IDC_DIGITS_EDIT = 102;
inline constexpr int IDC_NOTES_EDIT = 103; // multi-line
inline constexpr int IDC_STATUS_TEXT = 104;
inline constexpr int IDC_SELECTOR = 110;
inline constexpr int IDC_EDITABLE_SELECTOR = 111;
inline constexpr int IDC_SORTED_LIST = 112;
// Beside a label that says less, with a name of its own.
inline constexpr int IDC_ESCORT_SELECTOR = 113;
inline constexpr int IDC_FIRST_PAIR_A = 120; // starts the first radio pair
inline constexpr int IDC_FIRST_PAIR_B = 121;
inline constexpr int IDC_SECOND_PAIR_A = 122; // starts the second pair, right after the first
inline constexpr int IDC_SECOND_PAIR_B = 123;
inline constexpr int IDC_CHECK_BOX = 130;
inline constexpr int IDC_PUSH_BUTTON = 131;
inline constexpr int IDC_DEFAULT_BUTTON = 132;
inline constexpr int IDC_TABS = 140;

// Controls of the page.
inline constexpr int IDC_PAGE_EDIT = 201;

// Controls of the canvas window.
inline constexpr int IDC_CANVAS = 301;
inline constexpr int IDC_CANVAS_BUTTON = 302;

inline constexpr char STATUS_TEMPLATE_TEXT[] = "Ready";

const resources::WindowTemplate& FormTemplate();
const resources::WindowTemplate& PageTemplate();
const resources::WindowTemplate& CanvasTemplate();

} // namespace sortiecraft::contract
