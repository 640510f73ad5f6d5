#pragma once

#include <QString>
#include <QtGui/qpa/qplatforminputcontext.h>
#include <QtGui/qpa/qplatforminputcontextplugin_p.h>

// An input method that composes as IBus's pinyin engine does, in the test's own process. The
// letters typed show in the box with the focus as a composition; picking a candidate commits
// the candidate; Qt's commit puts the composition in as it shows, and Qt's reset drops it, as
// the engine does. A box that takes no input method gets the keys themselves, and so does one
// where nothing is composed when a candidate is picked: IBus lets a key through that its
// engine does not use. Qt's offscreen platform starts it when QT_IM_MODULE is "composing".
class ComposingInputContext : public QPlatformInputContext
{
public:
    // The one that the application's platform started, if it did.
    static ComposingInputContext *Started();

    bool isValid() const override { return true; }
    void reset() override { composition.clear(); }
    void commit() override;

    void Type(const QString &letters);
    // The candidate picked with Space.
    void Pick(const QString &candidate);
    const QString &Composition() const { return composition; }

private:
    QString composition;

    void Send(const QString &preedit, const QString &committed);
};

class ComposingInputContextPlugin : public QPlatformInputContextPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QPlatformInputContextFactoryInterface_iid FILE
                      "ComposingInputContext.json")

public:
    QPlatformInputContext *create(const QString &key, const QStringList &parameters) override;
};
