/*
 * Fills a form from a parsed window description. ReadDescription checks the class, marks the form
 * as loading and walks the tree, where ReadChild creates, names and binds a component before
 * ReadObject gives it its properties. References to other components are queued by FormReadContext
 * and resolved after the walk, so that one may name a component further down the text. Loaded is
 * called only when the references are resolved and no published field is left unfilled; a failure
 * during the walk or these checks ends loading and is passed on.
 */
#include "DescriptionReader.h"

#include "ComponentClasses.h"
#include "Description.h"
#include "Exception.h"
#include "ReadContext.h"
#include "components/Form.h"
#include "components/FormInternals.h"
#include "texts/PlatformTexts.h"

#include <QFile>
#include <QResource>
#include <vector>

namespace {

// What a component's ReadProperty may ask of its surroundings: the form's handlers, resources and
// references. It is passed as const, so the state that changes during reading is mutable.
class FormReadContext : public ReadContext
{
public:
    explicit FormReadContext(const TForm &form) : form(form) {}

    // The property being read, which a failing reference names.
    void Reading(const TComponent &target, const QString &property) const
    {
        targetName = target.Name();
        propertyName = property;
    }

    TNotifyEvent Handler(const QString &name) const override
    {
        // An empty handler becomes an exception here, to which the free ReadProperty adds the
        // component and the property.
        TNotifyEvent handler = FormInternals::PublishedHandler(form, name);
        if (!handler)
            throw Exception(PlatformTexts::UnknownMethod(name));
        return handler;
    }

    // Only the program's own resources can be named, never a file on disk. They are compiled
    // in and stay for the program's life, so one stored as it is is used in place, not copied;
    // a folder has no data.
    QByteArray Resource(const QString &file) const override
    {
        const QResource resource(QStringLiteral(":/") + file);
        if (!resource.isValid() || !resource.data())
            throw Exception(PlatformTexts::DescriptionMissing(file));
        if (resource.compressionAlgorithm() != QResource::NoCompression)
            return resource.uncompressedData();
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                       qsizetype(resource.size()));
    }

    void Reference(const QString &name, std::function<void(TComponent *)> resolve) const override
    {
        // The names are copied into the entry because Reading overwrites them at the next
        // property.
        references.push_back({targetName, propertyName, name, std::move(resolve)});
    }

    void ResolveReferences() const
    {
        // A resolve callback must not queue another reference, as growing the vector would
        // invalidate this loop.
        for (const PendingReference &reference : references) {
            try {
                reference.resolve(Component(reference.name));
            } catch (const Exception &failure) {
                // The reader is long past the property by now, so the names stored with the
                // reference tell where it stood. This covers an unknown name as well as a callback
                // that throws.
                throw EReadError(PlatformTexts::ErrorReading(reference.target, reference.property,
                                                             failure.Message()));
            }
        }
        references.clear();
    }

private:
    struct PendingReference
    {
        QString target;
        QString property;
        QString name;
        std::function<void(TComponent *)> resolve;
    };

    TComponent *Component(const QString &name) const
    {
        for (TComponent *component : form.Components())
            if (component->Name() == name)
                return component;
        throw Exception(PlatformTexts::UnknownComponent(name));
    }

    const TForm &form;
    mutable QString targetName;
    mutable QString propertyName;
    mutable std::vector<PendingReference> references;
};

// A form that could not be read loads no more, nor does anything on it.
void StopLoading(TForm &form)
{
    form.SetLoading(false);
    for (TComponent *component : form.Components())
        component->SetLoading(false);
}

void ReadProperty(TComponent &target, const DescriptionProperty &property,
                  const FormReadContext &context)
{
    // Set first, as target.ReadProperty may queue a reference, which takes these names.
    context.Reading(target, property.name);
    try {
        // False means that the component has no such property, while a value of the wrong kind
        // throws from its As method. Both end in an EReadError that names the component and the
        // property.
        if (!target.ReadProperty(property.name, property.value, context))
            throw Exception(PlatformTexts::UnknownProperty(property.name));
    } catch (const Exception &failure) {
        throw EReadError(
            PlatformTexts::ErrorReading(target.Name(), property.name, failure.Message()));
    }
}

// Declared ahead because ReadChild and ReadObject call each other.
void ReadObject(TForm &form, TComponent &target, const DescriptionObject &object,
                const FormReadContext &context);

void ReadChild(TForm &form, const DescriptionObject &child, const FormReadContext &context)
{
    // References look components up by name and take the first match, so a duplicate would hide
    // one of the two.
    for (const TComponent *existing : form.Components())
        if (existing->Name() == child.name)
            throw EReadError(PlatformTexts::DuplicateName(child.name));
    TComponent *component = CreateComponent(child.className, &form);
    if (!component)
        throw EReadError(PlatformTexts::UnknownClass(child.className));
    component->SetName(child.name);
    // Asked separately from the binding, so that a missing field and a field of another type give
    // different errors.
    if (!FormInternals::PublishesField(form, child.name))
        throw EReadError(PlatformTexts::ComponentWithoutField(child.name));
    if (!FormInternals::BindField(form, child.name, component))
        throw EReadError(PlatformTexts::FieldTypeMismatch(child.name, child.className));
    // Properties come after the binding, so code that one of them sets off finds the form's field
    // already filled.
    ReadObject(form, *component, child, context);
}

void ReadObject(TForm &form, TComponent &target, const DescriptionObject &object,
                const FormReadContext &context)
{
    for (const auto &item : object.items) {
        if (const auto *property = std::get_if<DescriptionProperty>(&item)) {
            ReadProperty(target, *property, context);
            continue;
        }
        const auto &child = *std::get<std::unique_ptr<DescriptionObject>>(item);
        // Only the form takes child objects: the parser accepts a label nested in a button, but it
        // ends here with an error naming both.
        if (&target != &form)
            throw EReadError(PlatformTexts::ErrorReading(
                target.Name(), child.name, PlatformTexts::UnknownClass(child.className)));
        ReadChild(form, child, context);
    }
}

} // namespace

QString DescriptionResource(const QString &className)
{
    return QStringLiteral(":/forms/") + className.toUpper() + QStringLiteral(".form");
}

void ReadDescription(TForm &form)
{
    QFile resource(DescriptionResource(form.ClassName()));
    if (!resource.open(QIODevice::ReadOnly))
        throw EReadError(PlatformTexts::DescriptionMissing(form.ClassName().toUpper()));
    ReadDescription(form, QString::fromUtf8(resource.readAll()));
}

void ReadDescription(TForm &form, const QString &text)
{
    const auto root = ParseDescription(text);
    // Checked before the form is touched: a parse error or a wrong class leaves its name and
    // loading state as they were.
    if (root->className != form.ClassName())
        throw EReadError(PlatformTexts::UnknownClass(root->className));
    form.SetName(root->name);
    // The form and what is created on it load until the form's Loaded ends it.
    form.SetLoading(true);
    try {
        const FormReadContext context(form);
        ReadObject(form, form, *root, context);
        context.ResolveReferences();
        // An empty name means that no field is left over. The check has to follow the walk, which
        // fills the fields.
        if (const QString field = FormInternals::UnfilledField(form); !field.isEmpty())
            throw EReadError(PlatformTexts::FieldWithoutComponent(field));
    } catch (...) {
        // Exceptions of other types are caught too, and the bare throw passes on the same one.
        StopLoading(form);
        throw;
    }
    form.Loaded();
}
