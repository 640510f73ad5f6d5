#pragma once

#include <QString>
#include <functional>
#include <vector>

class DescriptionValue;
class ReadContext;

class TObject
{
public:
    virtual ~TObject() = default;
    // The class's own name, as window descriptions and failure reports write it.
    QString ClassName() const;
};

using TNotifyEvent = std::function<void(TObject *Sender)>;

enum class TOperation
{
    opInsert,
    opRemove
};

// A named part of a window. It owns the components created with it as owner and
// destroys them, last created first, when it is destroyed.
class TComponent : public TObject
{
public:
    explicit TComponent(TComponent *AOwner);
    ~TComponent() override;
    TComponent(const TComponent &) = delete;
    TComponent &operator=(const TComponent &) = delete;

    const QString &Name() const { return name; }
    void SetName(const QString &value) { name = value; }
    TComponent *Owner() const { return owner; }
    const std::vector<TComponent *> &Components() const { return components; }

    // Gives the property of a window description its value; false when the
    // component has no such property.
    virtual bool ReadProperty(const QString &property, const DescriptionValue &value,
                              const ReadContext &context);
    // Called once the whole window description has been read.
    virtual void Loaded() {}
    // Whether the component's description is being read: its properties then arrive one by
    // one, and what they change is brought to the screen at Loaded, once. A component takes
    // its owner's state when it is created.
    bool Loading() const { return loading; }
    void SetLoading(bool value) { loading = value; }

protected:
    // A component came to or left this one's owner, which tells each component it owns:
    // those that refer to another forget it before it is gone.
    virtual void Notification(TComponent *component, TOperation operation);

private:
    QString name;
    TComponent *owner;
    std::vector<TComponent *> components;
    bool loading = false;
};
