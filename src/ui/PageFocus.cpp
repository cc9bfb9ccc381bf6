#include "PageFocus.h"

#include <QWidget>

QWidget* FirstInTabOrder(QWidget* container) {
    if (container == nullptr) {
        return nullptr;
    }
    // The focus chain is the tab order; its controls of this container follow the container.
    for (QWidget* w = container->nextInFocusChain(); w != nullptr && w != container;
         w = w->nextInFocusChain()) {
        if (container->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(container)) {
            return w;
        }
    }
    return nullptr;
}
