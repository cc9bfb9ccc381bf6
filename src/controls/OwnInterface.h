#pragma once

class QAccessibleInterface;
class QObject;

// Our accessible interfaces come from factories, but Qt keeps the first interface made for
// an object, and it makes one for every change it reports (a caption, a check, a name),
// screen reader or not: one made before our factory was installed hides ours. Claiming
// the object drops such an interface, so that the next query reaches our factory: at once
// while a screen reader runs, else when one starts. Nothing is made for the claim while
// none runs.
namespace OwnInterface {

using IsOwn = bool (*)(QAccessibleInterface*);

void Claim(QObject* object, IsOwn isOwn);

template <typename Own> void Claim(QObject* object) {
    Claim(object, [](QAccessibleInterface* made) { return dynamic_cast<Own*>(made) != nullptr; });
}

} // namespace OwnInterface
