#pragma once

class Tab95Surface;

// What assistive tools (screen readers, through the desktop's accessibility bus) see of the
// drawn tab strip. The surface is a pane whose first child is a page tab list; its page
// tabs are the pages themselves, as in other toolkits' notebooks: named by their captions,
// lying where their tabs are drawn, the current one selected, every one selectable, a
// tab's press action switching to its page as a mouse press does, and the page's controls
// as its children.
namespace Tab95Accessible {

// Registers the interface factory with Qt; safe to call more than once.
void Install();

// Tells assistive tools that the current tab moved from tab before to tab now (1..count,
// 0 for none).
void NotifyCurrentTabChanged(Tab95Surface* surface, int before, int now);

} // namespace Tab95Accessible
