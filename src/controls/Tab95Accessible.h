#pragma once

class Tab95Surface;

// What assistive tools (screen readers, through the desktop's accessibility bus) see of the
// drawn tab strip. The surface is a pane whose first child is a page tab list with one page
// tab per drawn tab, named by its caption; the current tab is selected, every tab is
// selectable, and a tab's press action switches to its page as a mouse press does. The
// pages follow as the pane's other children.
namespace Tab95Accessible {

// Registers the interface factory with Qt; safe to call more than once.
void Install();

// Tells assistive tools that the current tab moved from tab before to tab now (1..count,
// 0 for none).
void NotifyCurrentTabChanged(Tab95Surface* surface, int before, int now);

} // namespace Tab95Accessible
