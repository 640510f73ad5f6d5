/*
 * Keeps a tree of components in which an owner deletes what it owns, the last added first. Joining
 * an owner, or leaving one that lives on, is announced through Notification, which passes down the
 * tree but skips the component concerned.
 */
#include "Component.h"

#include <cxxabi.h>
#include <memory>
#include <typeinfo>

QString TObject::ClassName() const
{
    const char *mangled = typeid(*this).name();
    int status = 0;
    // The demangled name is allocated with malloc, so it must be released with free.
    std::unique_ptr<char, void (*)(void *)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return QString::fromLatin1(status == 0 ? demangled.get() : mangled);
}

TComponent::TComponent(TComponent *AOwner) : owner(AOwner), loading(AOwner && AOwner->loading)
{
    if (owner) {
        owner->components.push_back(this);
        owner->Notification(this, TOperation::opInsert);
    }
}

TComponent::~TComponent()
{
    while (!components.empty()) {
        TComponent *last = components.back();
        components.pop_back();
        // Without an owner, the child neither searches the list it has already left nor sends
        // opRemove to its siblings.
        last->owner = nullptr;
        delete last;
    }
    if (owner) {
        std::erase(owner->components, this);
        owner->Notification(this, TOperation::opRemove);
    }
}

void TComponent::Notification(TComponent *component, TOperation operation)
{
    for (TComponent *owned : components)
        if (owned != component)
            owned->Notification(component, operation);
}

bool TComponent::ReadProperty(const QString &, const DescriptionValue &, const ReadContext &)
{
    return false;
}
